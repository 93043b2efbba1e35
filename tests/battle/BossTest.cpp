/*
 * Plays the boss stages on the real battle field, from the walk up to the boss to the stage that
 * follows its fall. A test starts a stage, calls Approach to clear the road and place the team,
 * and then lets time pass through Endure, which refills the team's stamina and counts the frames
 * with a hit. The bosses of stages 100 to 2000 go through the same fight, with their expected
 * figures in a table. The remaining tests look at single bosses and at what surrounds them, such
 * as the warning, the music, the gauge and the library.
 */
#include <fmt/format.h>

#include "battle/actors/ClipEvents.h"
#include "battle/actors/GaugeBar.h"
#include "battle/actors/Troop.h"
#include "battle/actors/boss/BossClearFXHandler.h"
#include "battle/actors/boss/BossLast.h"
#include "battle/actors/boss/BossUnderConstruct.h"
#include "battle/stage/field/BattleBossGenerator.h"
#include "battle/stage/field/UIBossScreenWarning.h"
#include "battle/stage/projectile/ProjectilePool.h"
#include "core/App.h"
#include "core/sound/SoundSystem.h"
#include "data/Localize.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "support/BattleTest.h"

namespace {

using enum ePawnState;

// It fights hand to hand, and is far too weak to harm a boss.
constexpr int kSnail = 1000020;

class BossTest : public BattleTest {
 protected:
  // Looked up at each call, since a boss is gone once its stage has changed.
  static Ref<Boss> TheBoss() { return GameHost::BattleBossGenerator->CurStageBoss(); }
  static bool IsIn(ePawnState state) { return TheBoss()->CurrentState() == state; }
  static bool IsMusicOn() { return App::Instance()->Sound->Bgm->IsPlaying(); }

  // Clears the road, and puts the team that far before the boss.
  void Approach(float distance) {
    for (const auto& wreck : Wrecks()) {
      if (!wreck->AreYouBoss()) Topple(wreck);
    }
    GameHost::BurstTroopInRange({-1000, 1000}, true, true, false);
    // The toppled wrecks take a while to go. The boss being the leftmost one alive means that
    // nothing is left in front of it.
    Endure("the road to clear",
           [] { return GameHost::BattleWreckGenerator->FindMostLeftSideLiveWreck()->AreYouBoss(); });
    for (const auto& beast : Team()) {
      // Moves each beast by the difference to its goal. With the boss at 100, a distance of 16 and
      // a beast at 30 that is 54, which puts it at 84; the whole team ends up at the same x.
      beast->Host()->Translate({TheBoss()->Position().x - distance - beast->Position().x, 0, 0});
    }
  }

  // Keeps the team on its feet meanwhile. Returns in how many frames it was hit.
  int Endure(std::string_view what, const std::function<bool()>& done, double seconds = 60) {
    constexpr float kEndless = 1e30f;

    int hits = 0;
    // Refilled before the first check, so that damage from earlier does not count.
    for (const auto& beast : Team()) beast->Stat.SetStamina(kEndless);
    Until(
        what,
        [&] {
          // The order matters: first count, then refill, then ask whether it is over. That way a
          // hit in the last frame is still counted.
          hits +=
              std::ranges::any_of(Team(), [](Ref<Beast> beast) { return beast->Stat.Stamina() < kEndless; });
          for (const auto& beast : Team()) beast->Stat.SetStamina(kEndless);
          return done();
        },
        seconds);
    return hits;
  }

  int EndureFor(double seconds) {
    // The end is worked out once, when the lambda is made, and not at each check.
    return Endure("time to pass",
                  [end = engine::Clock::Time() + seconds] { return engine::Clock::Time() >= end; });
  }

  void AwaitState(ePawnState state) {
    Endure(engine::EnumName(state), [state] { return IsIn(state); });
  }
};

// One row of the table below. A row with only a stage and an id leaves the rest at zero, which
// skips the checks on those figures.
struct Fight {
  int stage, id;
  // Of one attack. 0 where the shots outlast the attack state, or it has none.
  int hits = 0;
  // 0 where that depends on the skill.
  float seconds = 0;
  // The damage of one hit, in seconds of the stage's boss power.
  float power = 0;
};

// GoogleTest finds this by its name and argument type, and shows the id in a failure instead of
// the raw bytes of the struct.
void PrintTo(const Fight& fight, std::ostream* out) { *out << fight.id; }

// The quotients give the power of a single hit: 13.637f / 30 is about 0.455 seconds of the stage's
// boss power.
const Fight kFights[] = {
    {100, 4101302, 0, 0, 1.8f},
    {200, 4101301},
    {300, 4102302},
    {400, 4102301, 32, 12.77f, 13.637f / 30},
    {500, 4103302},
    {600, 4103301, 32, 14.43f, 15.297f / 30},
    {700, 4104302},
    {800, 4104301, 10, 2.9f, 4.39f / 10},
    {900, 4105302},
    {1000, 4105301, 3, 2.05f, 4.05f / 12},
    {1100, 4106302},
    {1200, 4106301, 20, 5.5f, 10.15f / 20},
    {1300, 4107302},
    {1400, 4107301, 20, 5.9f, 10.31f / 20},
    {1500, 4108302},
    {1600, 4108301, 10, 0, 7.6f / 10},
    {1700, 4109302},
    {1800, 4109301, 10, 4, 8.5f / 10},
    {1900, 4109302},
    {2000, 4100301, 10, 0, 7.5f / 10},
};

class BossFight : public BossTest, public testing::WithParamInterface<Fight> {};

TEST_P(BossFight, AttacksFallsAndGivesWayToTheNextStage) {
  const Fight fight = GetParam();
  // Every wait of an attack may end a frame late.
  constexpr float kSlack = 0.4f;

  Json save = SturdySnail();
  save["Property_ClearAllStage"] = 1;
  StartAt(fight.stage, {kSnail}, save);
  const Ref<Boss> boss = TheBoss();
  ASSERT_EQ(boss->Stat.ID, fight.id);
  EXPECT_EQ(Wrecks().back(), Ref<Wreck>(boss));
  if (fight.power > 0) EXPECT_NEAR(boss->Stat.Power / GameData::GetBossPower(), fight.power, 1e-4);

  Approach(16);
  if (fight.hits > 0) {
    AwaitState(Battle_Attack);
    const double began = engine::Clock::Time();
    // Counts from the start of the attack state to its end. The second attack awaited below shows
    // that the boss goes on, with its animation back at normal speed.
    EXPECT_EQ(Endure("the attack to end", [] { return IsIn(Battle_AfterAttack); }), fight.hits);
    if (fight.seconds > 0) EXPECT_NEAR(engine::Clock::Time() - began, fight.seconds, kSlack);
    AwaitState(Battle_Attack);
    EXPECT_EQ(boss->Animator->Speed, 1);
  }
  // Bosses without a fixed count get 8 seconds instead of 2, and must hit at least once in that
  // time.
  EXPECT_GT(EndureFor(fight.hits > 0 ? 2 : 8), 0);

  Topple(boss);
  Endure("the stage to end", [] { return GameHost::IsStageChanging; });
  EXPECT_EQ(boss->CurrentState(), Battle_Death);
  Until("the next stage", [] { return !GameHost::IsStageChanging; });
  // The reference turns empty when the boss is destroyed, so this shows that it did not stay
  // behind in the next stage.
  EXPECT_FALSE(boss);
  if (fight.stage < 2000) EXPECT_EQ(UserProperty::CurrentStage, fight.stage + 1);
  EXPECT_TRUE(IsMusicOn());
}

INSTANTIATE_TEST_SUITE_P(Every, BossFight, testing::ValuesIn(kFights),
                         [](const auto& row) { return fmt::format("Stage{}", row.param.stage); });

TEST_F(BossTest, ASweepSparesThoseBehindAndStopsWhenTheBossFalls) {
  StartAt(1200, {kSnail, kSnail});
  Approach(20);
  GameHost::BattleBeastGenerator->SetForceWaitingBeasts();
  const Ref<Beast> behind = Team()[0], foremost = Team()[1];
  // Puts one beast 15 before the boss while the other stays at 20.
  foremost->Host()->Translate({5, 0, 0});
  AwaitState(Battle_Attack);

  const float full = foremost->Stat.MaxStamina();
  // Approach leaves the stamina at its endless value, so it is set back to full before the rates
  // are measured.
  for (const auto& beast : Team()) beast->Stat.SetStamina(full);
  // Makes one hit cost half the stamina. With 100 stamina and a defence of 2 the power becomes
  // 100, and 100 / 2 takes 50. The beast behind loses only a tenth.
  TheBoss()->Stat.Power = full / 2 * foremost->Stat.Defense();
  Until("the first hit", [&] { return foremost->Stat.Stamina() < full; });
  EXPECT_NEAR(foremost->Stat.StaminaRate(), 0.5, 1e-3);
  EXPECT_NEAR(behind->Stat.StaminaRate(), 0.9, 1e-3);

  Topple(TheBoss());
  EXPECT_EQ(EndureFor(2), 0);
}

TEST_F(BossTest, TheGeneralFiresSixMissilesStaysDownAndTakesHisPoolsWithHim) {
  StartAt(1000, {kSnail}, SturdySnail());
  const Ref<Object> pools = GameHost::Bind->Battle->WrecksProjectilePool;
  const auto near = pools->Find("BossGeneralMissilePool")->Get<ProjectilePool>();
  const auto far = pools->Find("BossGeneralMissileBackPool")->Get<ProjectilePool>();

  Approach(16);
  AwaitState(Battle_AfterAttack);
  // The missiles leave in pairs, 0.33 seconds apart, and are spread over two pools, so only the
  // sum is checked.
  for (const int missiles : {2, 4, 6}) {
    EXPECT_EQ(near->ActiveCount() + far->ActiveCount(), missiles);
    EndureFor(0.33);
  }

  Topple(TheBoss());
  // An animation event that comes late, after the fall, must not bring him back into the fight.
  TheBoss()->Host()->Send({clip_event::kOnMissileLauncher});
  EXPECT_TRUE(IsIn(Battle_Destroying));

  ChangeStage(eBattleStageState::JumpBackward);
  EXPECT_FALSE(near);
  EXPECT_FALSE(far);
}

TEST_F(BossTest, TheSitesTroopsShareItsPowerAndGoDownWithIt) {
  StartAt(200, {kSnail});
  const auto troops = TheBoss()->Host()->Get<BossUnderConstructB>()->BossSubTroops;
  EXPECT_TRUE(troops.size() >= 4 && troops.size() <= 7);
  float perSecond = 0;
  for (const auto& troop : troops) {
    // Damage per second of one troop. Five troops with a fifth of the boss power each, firing 3
    // shots every 3 seconds, would add up to exactly 1.
    perSecond += troop->Stat.Power * troop->Attr.OneTimeAttackCount / troop->Attr.AttackDelay;
  }
  EXPECT_NEAR(perSecond / GameData::GetBossPower(), 1, 1e-4);

  Approach(16);
  // They have not fired yet, and it sinks for longer than they wait between bursts.
  Topple(TheBoss());
  EXPECT_EQ(Endure("its death", [] { return IsIn(Battle_Death); }), 0);
  // Gives the troops time to be destroyed before their references are checked.
  Play("frames 2");
  for (const auto& troop : troops) EXPECT_FALSE(troop);
}

TEST_F(BossTest, TheLastBossPaysForALongSkillAndHisFirstDeathIsRecorded) {
  StartAt(2000, {kSnail}, SturdySnail());
  Approach(16);
  // Which skill he picks is not up to the test, so it waits up to 300 seconds for this one.
  Endure("the long skill", [] { return TheBoss()->Animator->CurrentState().name == "Attack_B"; }, 300);
  EXPECT_NEAR(TheBoss()->Stat.Power / GameData::GetBossPower(), 1.1, 1e-4);

  Topple(TheBoss());
  AwaitState(Battle_Death);
  EXPECT_TRUE(UserProperty::BossClearInfos.back().IsClear);
  EXPECT_EQ(Team()[0]->CurrentState(), Battle_ForceIdle);
  Until("the ending", [] { return !GameHost::Bind->Battle->Host()->ActiveSelf(); }, 10);
}

TEST_F(BossTest, OnlyAFirstMeetingHasAWarningAndFireworks) {
  StartAt(400, {kSnail});
  const Ref<Object> warning = GameHost::Bind->Battle->BossScreenWarning->Host();
  const auto skyIsLit = [] { return Object::FindAll<BossClearFXHandler>().at(0)->SkyFireWork->ActiveSelf(); };

  // The same boss is met twice in one game, and only the first round may show the warning and the
  // fireworks.
  for (const bool isFirst : {true, false}) {
    Approach(80);
    EXPECT_FALSE(warning->ActiveSelf());
    // The team starts at 80, where the warning must still be off, and walks until it is nearer
    // than 73.
    Endure("the team to come near", [] { return TheBoss()->Position().x - Team()[0]->Position().x < 73; });
    EXPECT_EQ(warning->ActiveSelf(), isFirst);
    if (isFirst) Play("see Pharaoh Thumpses");
    EndureFor(4);
    EXPECT_FALSE(warning->ActiveSelf());

    Topple(TheBoss());
    AwaitState(Battle_Death);
    EXPECT_EQ(skyIsLit(), isFirst);
    AwaitCurtain();
    GoTo(400);
  }
}

TEST_F(BossTest, TheMusicComesBackWhenTheFireworksAreCutShort) {
  StartAt(400, {kSnail});
  Approach(60);
  Topple(TheBoss());
  Endure("the music to stop", [] { return !IsMusicOn(); });
  // Leaves the stage while the music is silent, so the change of stage has to start it again.
  ChangeStage(eBattleStageState::JumpBackward);
  EXPECT_TRUE(IsMusicOn());
}

// As the camera comes upon a boss, its gauge shows whole at the edge of the band, or not at all.
TEST_F(BossTest, TheGaugeNeverHangsOutOfTheBand) {
  StartAt(1);
  const Ref<engine::Camera> camera = App::Instance()->BattleCamera;
  for (int stage = 100; stage <= 2000; stage += 100) {
    GoTo(stage);
    SCOPED_TRACE(stage);
    const auto frame = TheBoss()->MainGauge()->Host()->GetInChildren<engine::SpriteRenderer>();
    ASSERT_TRUE(frame);
    const float home = TheBoss()->Position().x;
    // Moves the camera past the boss in steps of 1.5, from 45 before it to 45 behind, so the gauge
    // meets both edges of the view.
    for (float x = home - 45; x <= home + 45; x += 1.5f) {
      camera->Host()->SetPosition({x, camera->Host()->Position().y, camera->Host()->Position().z});
      Play("frames 1");
      const engine::Box view = camera->WorldBox(), bar = frame->WorldBounds();
      // Wholly outside is fine. If any part is in view, both ends must be, give or take a
      // thousandth.
      if (bar.max.x < view.min.x || bar.min.x > view.max.x) continue;
      EXPECT_GE(bar.min.x, view.min.x - 1e-3f) << x;
      EXPECT_LE(bar.max.x, view.max.x + 1e-3f) << x;
    }
  }
}

TEST_F(BossTest, EveryMainBossIsReadyForTheLibrary) {
  StartAt(1);
  for (const int id : GameHost::GameDB->BossKeyIDList) {
    SCOPED_TRACE(id);
    // Each boss has two texts, one under its own id and one under an id ending in 999: 4101302
    // goes with 4101999.
    for (const int text : {id, id / 1000 * 1000 + 999}) EXPECT_GT(Localize::Word(text).size(), 8u);
    if (id == 4101301) continue;

    // Works on a clone, so that playing the show does not touch the shared original.
    const auto animator = GameHost::GameDB->BossDic.At(id)->Clone()->Find("Pivot")->Get<engine::Animator>();
    ASSERT_TRUE(animator->Play("Lib_Attack"));
    Until(
        "the show to end",
        [&] { return animator->CurrentState(animator->LayerIndex("Library")).name == "Lib_Idle"; }, 15);
  }
}

}  // namespace

// Beasts and wrecks on the real battle field.
#include <fmt/format.h>

#include "battle/actors/Beast.h"
#include "battle/actors/ClipEvents.h"
#include "battle/actors/GaugeBar.h"
#include "battle/actors/Markers.h"
#include "battle/actors/Wreck.h"
#include "battle/stage/SubScene_Battle.h"
#include "battle/stage/beasts/BattleBeastGenerator.h"
#include "battle/stage/beasts/InGameAffect.h"
#include "battle/stage/field/BattleWreckGenerator.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "battle/stage/flow/StageChanger.h"
#include "battle/stage/projectile/ProjectilePlayer.h"
#include "core/fx/FXDestroySelf.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/animation/Animator.h"
#include "lobby/Scene_World.h"
#include "support/BattleTest.h"

namespace {

using enum ePawnState;

// Ids that differ only in their last digit, 0 or 1, form a pair, and Field raises the level of
// both.
constexpr int kBoxer = 1000010, kRusher = 1000011, kHealer = 1000030, kBomber = 1000041, kGoldCrab = 1000051;
constexpr int kHare = 1000090, kLaser = 1000200, kRallier = 1000251, kRammer = 1000351;

// A test calls Field first, then sends single beasts off with SendOff, BeginSkill or Cast. Until
// then they stay on standby, so a test decides who acts and when.
class BeastFightTest : public BattleTest {
 protected:
  // Stage 1 has one building, and here it cannot fall. The beasts know their skills, land no critical hits,
  // and wait to be sent off.
  void Field(const std::vector<int>& ids) {
    Play("wait 3");
    UserProperty::Tutorial = 2000;
    // Fills the slots from 0 in the order of the ids, so Team and slot numbers can be told from
    // the call. For 1000011 the levels of 1000010 and 1000011 are both set. A fresh serial for
    // each beast keeps two of the same id apart.
    for (int slot = 0; const int id : ids) {
      UserProperty::BeastLevel.Set(id / 10 * 10, GameData::BeastSkillUseLevel);
      UserProperty::BeastLevel.Set(id / 10 * 10 + 1, GameData::BeastSkillUseLevel);
      // Changed in the shared data and before the world is entered. A critical hit would push the
      // damage past the bounds that the tests check.
      GameHost::GameDB->BeastDic.At(id).CriChance = 0;
      const float stamina = GameHost::GameDB->GetBeastMaxStamina(id);
      UserProperty::BeastSlots.Set(
          slot++, std::make_shared<BeastData>(id, ++UserProperty::SerialBeast, false, stamina));
    }
    Play("world");
    for (const auto& beast : Team()) {
      beast->PlayStat.IsStandBy = true;
      beast->SetCurrentState(Battle_Spawn);
    }
    Building()->Stat.HP = Building()->Stat.MaxHP = 1e30f;
  }

  static Ref<Wreck> Building() { return GameHost::BattleWreckGenerator->GenerateWrecks.at(0); }
  // The id must be one that was given to Field, since the search result is read without a check.
  // Of two beasts with the same id the first is returned.
  static Ref<Beast> TheBeast(int id) {
    const auto team = Team();
    return *std::ranges::find(team, id, [](Ref<Beast> beast) { return beast->Stat.ID(); });
  }

  // A chance of 1 makes the beast use its skill whenever it may, and 0 leaves it with plain
  // attacks. The chance is set before the beast moves off, so it holds from the first step.
  static void SendOff(Ref<Beast> beast, float skillChance) {
    beast->Skill.Attribute.ActChance = skillChance;
    beast->SetCurrentState(Battle_Move);
  }
  void BeginSkill(Ref<Beast> beast) {
    // Near enough for any shot to hit, but before the building is in reach.
    const float distance = beast->IsRoleByFlyOrLong() ? 35 : 18;
    // Leaves a single spot for trying the skill. With the building at x 40, a beast that fights at
    // close range tries at 22, and one that flies or shoots from afar at 5.
    beast->Skill.TrySpots = {{.SpotPosX = Building()->Position().x - distance}};
    SendOff(beast, 1);
    Until("the skill", [=] { return beast->Skill.IsSkillOn; });
    // Takes the chance away once the skill runs, so that a second one cannot get mixed into what
    // the test measures.
    beast->Skill.Attribute.ActChance = 0;
  }
  // Up to the moment at which it goes off.
  void Cast(Ref<Beast> beast) {
    BeginSkill(beast);
    // The callback is emptied when the skill goes off, so an empty one marks the contact.
    Until("the skill's contact", [=] { return !beast->OnShootSkill; });
  }
};

// Every beast

class EveryBeastTest : public BeastFightTest, public testing::WithParamInterface<int> {
 protected:
  // Turns the parameter into five neighbouring ids. Parameter 0 gives 1000010, 1000011, 1000020,
  // 1000021 and 1000030; parameter 13 starts at 1000331 and ends at 1000351.
  static std::vector<int> Five() {
    std::vector<int> ids;
    for (int i = GetParam() * 5; ids.size() < 5; ++i) ids.push_back(1000010 + i / 2 * 10 + i % 2);
    return ids;
  }

  // Starts a count of the damage to the building, in blows of that beast.
  void Measure(Ref<Beast> beast) {
    // One blow is the attack power after the building's defence. The HP is brought down from 1e30
    // to 10000 blows, because a single blow would be lost in the rounding of so large a number.
    // Call this before the damage, since it also resets the count.
    blow = beast->GetAttackPower() / Building()->Stat.Def;
    Building()->Stat.HP = Building()->Stat.MaxHP = blow * 10000;
  }
  // With a blow of 50 the building starts at 500000, and 499900 left means 2 blows.
  float Blows() const { return (Building()->Stat.MaxHP - Building()->Stat.HP) / blow; }

  void TryProjectileSkill(Ref<Beast> beast) {
    const BeastSkillAttr& skill = beast->Skill.Attribute;
    // Measured before the cast, so the bounds refer to the power the beast had before its skill.
    Measure(beast);
    Cast(beast);
    // Stops the beast at the contact, so that no plain attack adds to the skill's damage. The wait
    // that follows lets shots still in the air come down.
    beast->SetCurrentState(Battle_ForceIdle);
    Until("the shot's end", [=] { return !beast->Skill.IsSkillOn; });
    Game().Wait(3);

    // Only some shots of a volley come down on the building.
    const bool isVolley =
        skill.SkillType == eSkillType::CarpetBoming || skill.SkillType == eSkillType::PrickleDrop;
    // For a skill constant of 4 the damage must lie between 3.48 and 4.28 blows. A volley may go
    // as low as 0.87, a quarter of the lower bound, but has the same upper bound.
    EXPECT_GE(Blows(), skill.Constant * kWeakestHit / (isVolley ? 4 : 1));
    EXPECT_LE(Blows(), skill.Constant * kStrongestHit);
  }

  // Skills without a projectile have no shot to measure, so this only checks that the beast comes
  // out of the skill and its aftermath.
  void TryOtherSkill(Ref<Beast> beast) {
    BeginSkill(beast);
    Until("the skill's end", [=] {
      return beast->CurrentState() != Battle_Skill && beast->CurrentState() != Battle_AfterSkill;
    });
  }

  // One with each hand.
  void TryAttacks(Ref<Beast> beast) {
    Measure(beast);
    SendOff(beast, 0);
    for (int hand = 0; hand < 2; ++hand) {
      // Waits for the swing and then for the state after it, so the loop cannot count one swing
      // twice.
      Until("a swing", [=] { return beast->CurrentState() == Battle_Attack; });
      Until("its contact", [=] { return beast->CurrentState() == Battle_AfterAttack; });
    }
    beast->SetCurrentState(Battle_ForceIdle);
    Game().Wait(3);
    // Two hits at their weakest make 1.74 blows.
    EXPECT_GE(Blows(), 2 * kWeakestHit);
  }

 private:
  static constexpr float kWeakestHit = 0.87f, kStrongestHit = 1.07f;

  float blow = 1;
};

TEST_P(EveryBeastTest, UsesItsSkillAndLandsItsAttacks) {
  Field(Five());
  InGameAffect::Instance()->Invincibility();

  // One beast at a time. The others are on standby or made idle after their turn, so the damage
  // belongs to the beast named in the trace.
  for (const auto& beast : Team()) {
    SCOPED_TRACE(fmt::format("{}, {}", beast->Stat.ID(), engine::EnumName(beast->Skill.Attribute.SkillType)));
    if (beast->Skill.Attribute.ProjectileType == eProjectileType::None) {
      TryOtherSkill(beast);
    } else {
      TryProjectileSkill(beast);
    }
    TryAttacks(beast);
  }
}

// The fastest game on the slowest screen, with every skill firing whenever it can.
TEST_P(EveryBeastTest, ClearsStagesInAHurry) {
  Field(Five());
  InGameAffect::Instance()->Invincibility();
  engine::Clock::TargetFrameRate = 30;
  for (const auto& beast : Team()) SendOff(beast, 1);
  // Undoes the huge HP from Field, so the first building falls at a touch and the run can get
  // going.
  Building()->Stat.HP = 1;

  Game().WaitUntil(
      [] {
        // Written again at each check, so that the hurry lasts even if the game sets its own speed
        // on the way.
        engine::Clock::TimeScale = 2.9f;
        return UserProperty::CurrentStage == 8;
      },
      150, "stage 8");
}

// Parameters 0 to 13, five beasts each, make 70.
INSTANTIATE_TEST_SUITE_P(FiveAtATime, EveryBeastTest, testing::Range(0, 14));

// Skills

TEST_F(BeastFightTest, TheTeamsAttackBuffIsTheCastersAndEndsThoughTheCasterHasLeft) {
  Field({kRallier, kRusher, kHealer});
  const auto rusher = TheBeast(kRusher), healer = TheBeast(kHealer);
  // Size and shadow are noted before the buff, as the beast grows by 1.15 while its gauge must
  // keep its size and its shadow its height.
  const float gaugeSize = rusher->MainGauge()->Host()->WorldScale().x;
  const float shadowY = healer->Host()->GetInChildren<ShadowMarker>()->Host()->Position().y;
  SendOff(rusher, 0);
  Cast(TheBeast(kRallier));

  // Their own constants are 0 and 0.1.
  EXPECT_FLOAT_EQ(rusher->GetAttackPower(), 4 * rusher->Stat.Power());
  EXPECT_FLOAT_EQ(healer->GetAttackPower(), 4 * healer->Stat.Power());
  EXPECT_FLOAT_EQ(rusher->Host()->LocalScale().x, 11.5f * 1.15f);
  EXPECT_FLOAT_EQ(rusher->MainGauge()->Host()->WorldScale().x, gaugeSize);
  EXPECT_NEAR(healer->Host()->GetInChildren<ShadowMarker>()->Host()->Position().y, shadowY, 1e-3);
  EXPECT_TRUE(rusher->Host()->GetInChildren<FXCircleMarker>());

  // Slot 0 holds the rallier, the first id given to Field. The buff has to end with the stage
  // although its caster is no longer there to end it.
  GameHost::BattleBeastGenerator->ExitTheBattle({.SlotID = 0});
  ChangeStage(eBattleStageState::ForceClear);
  EXPECT_FLOAT_EQ(rusher->GetAttackPower(), rusher->Stat.Power());
  EXPECT_FLOAT_EQ(rusher->Host()->LocalScale().x, 11.5f);
  EXPECT_FALSE(rusher->Host()->GetInChildren<FXCircleMarker>());
}

TEST_F(BeastFightTest, AWeakerAttackBuffForTheTeamLeavesABeastItsOwn) {
  constexpr int kThreefold = 1000120, kMildRallier = 1000171;

  Field({kThreefold, kMildRallier});
  const auto strong = TheBeast(kThreefold), rallier = TheBeast(kMildRallier);
  // The stronger buff comes first, so the weaker one is laid over it. The beast must keep its 3,
  // neither falling to 1.8 nor multiplying up to 5.4.
  Cast(strong);
  Cast(rallier);
  EXPECT_FLOAT_EQ(rallier->GetAttackPower(), 1.8f * rallier->Stat.Power());
  EXPECT_FLOAT_EQ(strong->GetAttackPower(), 3 * strong->Stat.Power());
}

TEST_F(BeastFightTest, ASecondGoldBuffForTheTeamIsDeclined) {
  Field({kGoldCrab, kGoldCrab});
  const auto first = Team()[0], second = Team()[1];
  Cast(first);
  // With a chance of 1 the second beast would use its skill if it could. Reaching the building and
  // attacking without it shows that it was declined.
  SendOff(second, 1);
  Until("the building", [=] { return second->CurrentState() == Battle_Attack; });
  EXPECT_TRUE(first->Skill.IsSkillOn);
  EXPECT_FALSE(second->Skill.IsSkillOn);
}

TEST_F(BeastFightTest, ASkillThatIsCutShortFiresAgainOnTheNextStage) {
  Field({kBoxer, kHealer});
  const auto boxer = TheBeast(kBoxer), healer = TheBeast(kHealer);
  BeginSkill(healer);
  // Damage of exactly the stamina left makes the healer flee in the middle of its skill.
  healer->ReciveDamage(healer->Stat.Stamina());
  BeginSkill(boxer);
  // Slows the boxer's animation to a hundredth, so its skill cannot reach the contact before the
  // stage changes.
  boxer->Animator->Speed = 0.01f;
  ChangeStage(eBattleStageState::ForceClear);
  boxer->Animator->Speed = 1;

  for (const auto& beast : Team()) {
    EXPECT_FALSE(beast->Skill.IsSkillOn);
    EXPECT_FALSE(beast->TargetWreck);
    EXPECT_FALSE(beast->OnShootSkill);
  }
  const float stamina = healer->Stat.Stamina();
  InGameAffect::Instance()->Invincibility();
  Cast(healer);
  // The shield keeps damage out of the sum, which leaves a heal of a tenth of the maximum, capped
  // there. With a maximum of 100, 40 becomes 50 and 95 becomes 100.
  EXPECT_FLOAT_EQ(healer->Stat.Stamina(),
                  std::min(stamina + 0.1f * healer->Stat.MaxStamina(), healer->Stat.MaxStamina()));
}

TEST_F(BeastFightTest, CarpetBombsFallInARowOneAfterAnother) {
  Field({kBomber});
  const auto bomber = Team()[0];
  Cast(bomber);
  const auto bombs = GameHost::Bind->Battle->SkillProjectileTrans->GetAllInChildren<ProjectilePlayer>();
  // Asserted, because the loop below indexes the bombs.
  ASSERT_EQ(bombs.size(), 4);

  const double start = engine::Clock::Time();
  // The first bomb is left out and the others are timed from the contact. They lie 12, 18 and 24
  // ahead of the bomber and appear after 0.3, 0.6 and 0.9 seconds.
  for (int i = 1; i < 4; ++i) {
    EXPECT_NEAR(bombs[i]->Host()->Position().x, bomber->Position().x + 6 * (i + 1), 1e-3);
    Until("the next bomb", [&] { return bombs[i]->ProjectileObj->ActiveSelf(); });
    EXPECT_NEAR(engine::Clock::Time() - start, 0.3 * i, 0.04);
  }
}

TEST_F(BeastFightTest, ABeamBreaksOffWhenItsBeastFlees) {
  Field({kLaser, kBoxer});
  const auto laser = TheBeast(kLaser);
  Cast(laser);
  // Large enough for the building to stand, yet small enough for a hit to show in the number. The
  // comparison below is exact, so not one hit may land after the flight begins.
  const float hp = Building()->Stat.HP = 1e6f * laser->Stat.Power();
  laser->ReciveDamage(laser->Stat.Stamina());
  Game().Wait(5);
  EXPECT_EQ(Building()->Stat.HP, hp);
  EXPECT_FALSE(laser->Skill.IsSkillOn);
}

TEST_F(BeastFightTest, ASpeedUpShortensTheWaitUntilTheStageChanges) {
  Field({kHare});
  const auto hare = Team()[0];
  const float wait = hare->AttackSpeedUpWaitTime();
  Cast(hare);
  // The wait shrinks by 3.5 while the animation runs at 2.5, so the two factors must not be taken
  // for one. Both go back to their old values with the stage.
  EXPECT_FLOAT_EQ(hare->AttackSpeedUpWaitTime(), wait / 3.5f);
  Until("a swing", [=] { return hare->CurrentState() == Battle_Attack; });
  EXPECT_EQ(hare->Animator->Speed, 2.5f);

  ChangeStage(eBattleStageState::ForceClear);
  EXPECT_EQ(hare->AttackSpeedUpWaitTime(), wait);
  EXPECT_EQ(hare->Animator->Speed, 1);
}

TEST_F(BeastFightTest, ARushWithNothingLeftToRunAtEnds) {
  Field({kRusher, kRammer});
  for (const auto& beast : Team()) {
    beast->Host()->SetPosition({5, beast->Position().y, 0});
    SendOff(beast, 1);
  }
  Until("both runs", [] {
    // An animation speed of 10 marks a run under way. The building is taken away only when both
    // beasts have reached it.
    return std::ranges::all_of(Team(), [](Ref<Beast> beast) { return beast->Animator->Speed == 10; });
  });
  Building()->SetCurrentState(Battle_Death);
  Game().Frames(1);

  for (const auto& beast : Team()) {
    // Within a frame each beast must walk again at normal speed. A speed left at 10 would carry
    // over into its next moves.
    EXPECT_EQ(beast->CurrentState(), Battle_Move);
    EXPECT_EQ(beast->Animator->Speed, 1);
    EXPECT_FALSE(beast->Skill.IsSkillOn);
  }
}

// Stamina and flight

TEST_F(BeastFightTest, ABeastFleesAtExactlyNoStaminaUnlessItIsShielded) {
  Field({kBoxer, kHealer});
  const auto beast = TheBeast(kBoxer);
  const float full = beast->Stat.MaxStamina();
  SendOff(beast, 0);
  Until("the building", [=] { return beast->CurrentState() == Battle_Attack; });
  // Healing a beast that is already full must not lift it above its maximum.
  beast->Heal(2);
  EXPECT_EQ(beast->Stat.Stamina(), full);
  EXPECT_TRUE(beast->IsFullStamina);

  InGameAffect::Instance()->Invincibility();
  // ReciveDamage returns true while the beast stays in the fight. The shielded hit takes nothing,
  // as the next one, of half the maximum, leaves the gauge at exactly 0.5.
  EXPECT_TRUE(beast->ReciveDamage(full));
  InGameAffect::Instance()->Invalidation();
  EXPECT_TRUE(beast->ReciveDamage(full / 2));
  EXPECT_EQ(beast->MainGauge()->Value(), 0.5f);
  EXPECT_FALSE(beast->ReciveDamage(full / 2));
  EXPECT_EQ(beast->CurrentState(), Battle_Escape);

  Until("the end of its flight", [=] { return !beast->Animator->GetBool("IsMove"); });
  EXPECT_NEAR(beast->Position().x, GameHost::Bind->Battle->EscapeSpot->Position().x, 0.5);
  // Having arrived, it stops moving but stays in the escape state.
  EXPECT_EQ(beast->CurrentState(), Battle_Escape);
}

TEST_F(BeastFightTest, LateAnimationEventsDoNotRouseAFleeingOrWaitingBeast) {
  Field({kBoxer, kRammer});
  for (const auto& beast : Team()) {
    for (const ePawnState state : {Battle_Escape, Battle_Spawn}) {
      beast->SetCurrentState(state);
      // This callback would send the beast back to walking. The state must hold through each
      // event, so the callback may not take effect here.
      beast->OnSkillAnimationFinish = [=] { beast->SetCurrentState(Battle_Move); };
      for (const char* event : {clip_event::kAttack1HitEvent, clip_event::kAttack2HitEvent,
                                clip_event::kOnFinishSkillAnimation}) {
        beast->Host()->Send({event});
        EXPECT_EQ(beast->CurrentState(), state) << event;
      }
    }
  }
}

TEST_F(BeastFightTest, BlinkingDoesNotPileUp) {
  Field({kBoxer});
  const auto beast = Team()[0];
  // Turning the blinking on again and again must not leave several blinkers running side by side.
  for (int i = 0; i < 50; ++i) beast->SetEnableAutoFaceMotion(true, false);

  int blinks = 0;
  // Runs until the game clock reads 60, which includes the time spent in Field.
  for (bool wasShut = false; engine::Clock::Time() < 60; Game().Frames(1)) {
    const bool isShut = beast->Animator->CurrentState(2).name == "Face_Blink";
    // Counts only the change from open to shut, so a blink that lasts several frames is one.
    blinks += isShut && !wasShut;
    wasShut = isShut;
  }
  // One every two seconds, on average.
  EXPECT_GT(blinks, 15);
  // Sixty seconds give about 30 blinks, and the bounds allow half as many more or fewer. Fifty
  // blinkers at once would go far beyond them.
  EXPECT_LT(blinks, 45);
}

// Wrecks

TEST_F(BeastFightTest, AWreckFallsAtExactlyNoHitPointsAndSinksOnce) {
  Field({kBoxer});
  const auto wreck = Building();
  auto& bonuses = GameHost::GameDB->BattleStatusDic;
  bonuses.Set(eBattleStatus::WreckDropGoldChance, 2);
  bonuses.Set(eBattleStatus::WreckDropGoldRatio, 1000);
  // The most an int64_t holds, about 9.223e18. The bonus of 1000 would overflow it, so the payout
  // has to stop at the limit instead of wrapping round to a loss.
  wreck->Stat.CrackTotalGold = std::numeric_limits<int64_t>::max();
  wreck->Stat.HP = wreck->Stat.MaxHP = 8;
  std::vector<eBehaviorState> reports;
  wreck->OnBehaviorScoreBroadcaster().Subscribe(
      [&](const ScorePeriod& report) { reports.push_back(report.State); });
  const float top = wreck->PivotTrans->Position().y;

  // 8 - 6 leaves 2, a quarter of the gauge. The next hit takes exactly those 2, and zero already
  // counts as fallen.
  wreck->ReceiveDamage(6);
  EXPECT_EQ(wreck->MainGauge()->Value(), 0.25f);
  wreck->ReceiveDamage(2);
  EXPECT_EQ(wreck->CurrentState(), Battle_Destroying);
  Game().Wait(1);
  // A hit while the wreck is sinking must change nothing. The reports below hold one pair for the
  // damage and one for the fall, with no third.
  wreck->ReceiveDamage(2);
  using enum eBehaviorState;
  EXPECT_EQ(reports, (std::vector{ToMove_WreckDamage, ToZoom_Attack, ToMove_WreckDestroy, ToZoom_Attack}));

  Until("its end", [=] { return !wreck->IsWreckAlive(); });
  // It sinks by 7 once; a second start would take it lower.
  EXPECT_NEAR(wreck->PivotTrans->Position().y, top - 7, 0.3);
  EXPECT_TRUE(wreck->DebrisObj->ActiveSelf());

  // A thousand times the most gold there can be is still a gain.
  Until("the next stage", [] { return UserProperty::CurrentStage == 2 && !GameHost::IsStageChanging; });
  EXPECT_NEAR(UserProperty::Gold.Value(), 9.223e18, 1e16);
}

}  // namespace

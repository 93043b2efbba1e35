// Support fire, buff icons, the time attack and the stage selector.
#include <gmock/gmock.h>

#include "battle/actors/GaugeBar.h"
#include "battle/stage/beasts/InGameAffect.h"
#include "battle/stage/hud/UIBuffIcons.h"
#include "battle/stage/projectile/ProjectilePlayer.h"
#include "battle/stage/support/SupportFireBattler.h"
#include "battle/stage/support/UISupportFires.h"
#include "battle/stage/timeattack/UITimeAttack.h"
#include "core/App.h"
#include "core/Layout.h"
#include "core/LoadingCurtain.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Streams.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"
#include "support/BattleTest.h"

#include <gmock/gmock.h>

namespace {

using Event = eBattleStageState;

// Each helper goes through GameHost::Bind again, so it sees the battle scene as it is at that
// moment.
class BattleHudTest : public BattleTest {
 protected:
  static SubScene_Battle& Battle() { return *GameHost::Bind->Battle; }
  // Asks for activity in the whole hierarchy, so an object that is switched on under a hidden
  // parent counts as not shown. The name has to exist in the battle's tree, because the result is
  // used without a check.
  static bool IsShown(std::string_view name) { return Battle().Host()->FindDeep(name)->ActiveInHierarchy(); }
  // Matches any part of any visible text, so "x2" would also be found in "x2.5". Pass enough of
  // the text to tell it from its neighbours.
  static bool Reads(std::string_view text) {
    return std::ranges::any_of(drive::VisibleTexts(),
                               [&](const auto& seen) { return seen.text.find(text) != std::string::npos; });
  }

  // All three buttons are there, and the beast stands still before the first wreck.
  void StandBeforeWreck() {
    StartAt(1, {1000010}, {{"Score_AccountLevel", 35}});
    Until("the beast", [] { return Team().front()->Position().x > 15; });
    Team().front()->SetEnabled(false);
    // Both values are set alike, so any later gap between HP and MaxHP is damage done since, and
    // there is enough of it for the wreck to outlast the support fire.
    Wrecks().front()->Stat.HP = Wrecks().front()->Stat.MaxHP = 1e6;
    Play("wait 3");
  }
};

TEST_F(BattleHudTest, ButtonsUnlockByLevelAndFireOncePerCoolDown) {
  StartAt(1, {}, {{"Score_AccountLevel", 20}});
  EXPECT_TRUE(IsShown("Healer"));
  EXPECT_FALSE(IsShown("Attacker"));
  EXPECT_FALSE(IsShown("Invincibility"));

  // The second tap must be swallowed, since the cool-down outlasts 170. With the 11 waited below
  // it is over, so the two checks close in on its length from both sides.
  Play("tap DropFire\n away 170\n tap DropFire");
  EXPECT_EQ(UserProperty::UseSupportFireCount, 1);
  // The ending hides the battle like this.
  Battle().Host()->SetActive(false);
  // The time passes while the battle object is inactive. The cool-down has to run on regardless,
  // or the button would still be blocked when the battle comes back.
  Play("wait 11");
  Battle().Host()->SetActive(true);
  Play("frames 2\n tap DropFire");
  EXPECT_EQ(UserProperty::UseSupportFireCount, 2);
}

TEST_F(BattleHudTest, ARestartBeginsARunningCoolDownAnew) {
  StartAt(1, {}, {{"Score_AccountLevel", 20}});
  UserProperty::CoolTimeFinishDic.Set(eCoolTime::BattleAssistA,
                                      engine::Clock::UtcNow() + TimeSpan::FromMinutes(1));
  // Stands in for the restart by having the buttons take their state from the stored finish time,
  // here one minute ahead. If that minute simply ran on, the 100 spent away would use it up and
  // the tap would fire; a count of 0 shows that a full cool-down began instead.
  Battle().UISupportFires->SetStateByLoad();
  Play("away 100\n tap DropFire");
  EXPECT_EQ(UserProperty::UseSupportFireCount, 0);
}

// It dives in from beyond the top left corner, behind the wallet bar and the level badge.
TEST_F(BattleHudTest, TheAirStrikeComesOutFromUnderTheWalletBarInsteadOfDarkeningTheBadge) {
  StandBeforeWreck();
  float barBottom = std::numeric_limits<float>::max();
  // Finds the lowest edge of the wallet bar's texts. Screen y runs upwards, so the bottom of a box
  // is its min.y, and anything with a greater y than the result is level with the bar or above it.
  // The assertion after the loop catches a run in which no such text was visible.
  for (const auto& seen : drive::VisibleTexts()) {
    if (drive::PathOf(*seen.object).find("WalletBar/") != std::string::npos)
      barBottom = std::min(barBottom, seen.box.min.y);
  }
  ASSERT_LT(barBottom, std::numeric_limits<float>::max());

  const auto camera = App::Instance()->BattleCamera;
  const engine::Sprite* comet = engine::Sprite::Get("Shot_Meteor");
  int behind = 0, outInFull = 0;
  Play("tap DropFire");
  // Looks at the shots in each of 400 frames, because the comet is behind the bar for only part of
  // its flight. Both counters must end above zero, or the alpha checks would pass without having
  // met a comet on either side of the edge.
  for (int frame = 0; frame < 400; ++frame) {
    for (const auto& shot : Object::FindAll<ProjectilePlayer>()) {
      const auto body = shot->ProjectileObj;
      if (!body || !body->ActiveInHierarchy()) continue;
      for (const auto& picture : body->GetAllInChildren<engine::SpriteRenderer>()) {
        // Compares sprite pointers, so other pictures within the shot are left out.
        if (picture->Sprite != comet) continue;
        if (camera->WorldToScreen(picture->Host()->Position()).y > barBottom) {
          ++behind;
          EXPECT_LT(picture->Color.a, 0.05f) << "seen through the bar at frame " << frame;
          for (const auto& trail : shot->FX->Host()->GetAllInChildren<engine::ParticleSystem>())
            EXPECT_LT(trail->Main.color.max.a, 0.05f) << "its trail, at frame " << frame;
        } else if (picture->Color.a > 0.99f) {
          // Half-faded frames just below the edge count for neither side, which leaves room for a
          // fade.
          ++outInFull;
        }
      }
    }
    Play("frames 1");
  }
  EXPECT_GT(behind, 0);
  EXPECT_GT(outInFull, 0) << "once out from under the bar it shows as it is";
  // Hiding the comet must not cost the strike its effect.
  EXPECT_LT(Wrecks().front()->Stat.HP, Wrecks().front()->Stat.MaxHP);
}

// The pixels of the stage's plate that change when something bright passes behind it.
TEST_F(BattleHudTest, NothingThatPassesBehindTheStagePlateShowsThroughIt) {
  StandBeforeWreck();
  const auto plate = Battle().Host()->FindDeep("StagePlate");
  const auto camera = App::Instance()->BattleCamera;
  const engine::Box box = plate->Get<engine::RectTransform>()->WorldBox();
  const auto canvasCamera = plate->GetInParents<engine::Canvas>()->Viewer();
  const Vec2 low = canvasCamera->WorldToScreen({box.min, 0}),
             high = canvasCamera->WorldToScreen({box.max, 0});
  // Lets one frame pass before capturing, so that what was just changed in the scene is in the
  // picture.
  const auto shot = [this] {
    Play("frames 1");
    return engine::Screen::Capture();
  };
  const engine::Picture before = shot();
  // A comet, held still and made huge, right behind the plate.
  const auto comet =
      Object::Create("Passing", Battle().Host(), Vec3(Vec2(camera->ScreenToWorld((low + high) / 2.f)), 0));
  comet->Layer = layout::kBattleLayer;
  const auto picture = comet->Add<engine::SpriteRenderer>();
  picture->Sprite = engine::Sprite::Get("Shot_Meteor");
  picture->Layer = engine::SortingLayer::Foreground;
  comet->SetLocalScale(3);
  const engine::Picture after = shot();

  // The lobby's camera covers the whole screen, whose y runs up where the picture's runs down.
  const Vec2 screen = App::Instance()->LobbyCamera->ScreenBox().Size();
  // Picture pixels per screen unit. With a picture 540 wide on a screen of 1080 by 1920 the scale
  // is 0.5, and a plate whose top is at y 1800 starts at row (1920 - 1800) * 0.5 = 60.
  const float scale = float(after.Width) / screen.x;
  int seen = 0, through = 0;
  // The rows start from high.y because the flip turns the plate's top into its smallest row. The
  // margins of 2 rows and 12 columns keep the plate's rim out of the count.
  for (int y = int((screen.y - high.y) * scale) + 2; y < int((screen.y - low.y) * scale) - 2; ++y) {
    for (int x = int(low.x * scale) + 12; x < int(high.x * scale) - 12; ++x) {
      const Color a = before.At(x, y), b = after.At(x, y);
      ++seen;
      // Adds up the change of the three channels, so 0.03 in each, 0.09 in all, still passes as
      // unchanged.
      if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.1f) ++through;
    }
  }
  // Without this a box that came out empty would pass, as no pixel would have been compared.
  EXPECT_GT(seen, 100);
  EXPECT_EQ(through, 0);
}

TEST_F(BattleHudTest, EachSupportFireDoesItsWork) {
  StandBeforeWreck();
  // A reference, so each later read of wreck.HP gives the current value, while afterStrike keeps a
  // copy for comparison.
  const WreckStatus& wreck = Wrecks().front()->Stat;
  Play("tap DropFire\n wait 6");
  const float afterStrike = wreck.HP;
  EXPECT_LT(afterStrike, wreck.MaxHP);

  Play("tap Attacker\n wait 10");
  // Measured against the HP left by the strike and not against MaxHP, which the strike alone would
  // already satisfy.
  EXPECT_LT(wreck.HP, afterStrike);

  const auto beast = UserProperty::BeastSlots.At(0);
  beast->SetStamina(1);
  Play("tap Healer\n wait 12");
  EXPECT_GT(beast->Stamina(), 1);
}

TEST_F(BattleHudTest, AUnitFollowsIntoTheNextStageAndLeavesOnTime) {
  StandBeforeWreck();
  const auto healer =
      Battle().SupportFireBattlerTrans->GetInChildren<SupportFireFlyHealer>(engine::Search::All);
  Play("tap Healer");
  // Taken right after the tap, so the 40 checked below covers the whole stay, stage change
  // included.
  const double called = engine::Clock::Time();
  Play("wait 10");
  EXPECT_GT(healer->Position().x, 0);
  ChangeStage(Event::CheatClearFail);
  // It had already passed x 0, so finding it left of -18 shows that the new stage put it back at
  // the start to come in again.
  EXPECT_LT(healer->Position().x, -18);

  Until("its time", [&] { return healer->CurrentState() == eSupportFireBattlerState::ExitBattle; });
  EXPECT_NEAR(engine::Clock::Time() - called, 40, 0.2);
  Play("frames 3");
  // The icon goes once the unit starts to leave; the unit itself is switched off only later, when
  // it has left.
  EXPECT_FALSE(IsShown("BuffSupportFire_Healer"));
  Until("it to leave", [&] { return !healer->Host()->ActiveSelf(); }, 20);
}

TEST_F(BattleHudTest, InvincibilityCostsCandyAndEndsWithItsGauge) {
  StartAt(1);
  const auto button = Battle().UISupportFires->Buttons[3];
  // One short of the price. Raising OnClick directly goes past the disabled button, so the handler
  // itself has to refuse.
  UserProperty::Candy.SetValue(199);
  EXPECT_FALSE(button->Interactable);
  button->OnClick.Raise();
  EXPECT_FALSE(InGameAffect::Instance()->IsInvincibility());

  // Exactly the price is enough, and the purchase leaves 0.
  UserProperty::Candy.SetValue(200);
  EXPECT_TRUE(button->Interactable);
  button->OnClick.Raise();
  EXPECT_EQ(UserProperty::Candy.Value(), 0);
  // 7.9 and then 0.2 more put the end of the effect at about 8.
  Play("wait 7.9");
  EXPECT_TRUE(InGameAffect::Instance()->IsInvincibility());
  Play("wait 0.2");
  EXPECT_FALSE(InGameAffect::Instance()->IsInvincibility());
}

TEST_F(BattleHudTest, TheSpeedIconShowsTheSpeedInForceAndPopsAtItsPace) {
  StartAt(105, {1000200});
  Play("wait 2");
  // Each lasting speed-up adds half the normal speed.
  EXPECT_TRUE(Reads("x1.5"));
  const auto rate = Battle().SpeedUpIconHandler->SpeedUpBuffIconObj->Get<UIBuffSpeedUpRate>()->Text;
  // Holds the animator of the text's object, so every call reads the state at that moment.
  const auto state = [pop = rate->Host()->Get<engine::Animator>()] { return pop->CurrentState().name; };
  ASSERT_EQ(state(), "Still");

  UserProperty::SetStartCoolTime(eCoolTime::ADSpeedBuff, false);
  // One lasting speed-up and the advert's make 1 + 0.5 + 0.5 = 2.
  EXPECT_TRUE(Reads("x2"));
  ASSERT_FLOAT_EQ(engine::Clock::TimeScale, 2);
  Play("frames 2");
  EXPECT_EQ(state(), "Pop");
  // At the game's own pace it would be over by now.
  Play("wait 0.25");
  EXPECT_EQ(state(), "Pop");
  // With the check above, this places the end of the pop between 0.25 and 0.35 after the two
  // frames.
  Play("wait 0.1");
  EXPECT_EQ(state(), "Still");
}

// Asking whether a buff runs shows or hides nothing: setting the speed matches its icons, and the gold buff's
// icon keeps up with its cool time by itself.
TEST_F(BattleHudTest, BuffIconsFollowTheBuffsAndAskingAboutABuffChangesNoIcon) {
  StartAt(1);
  UIBuffIconsHandler& buffs = *Battle().BuffIconHandler;
  UISpeedUpBuffIconHandler& speeds = *Battle().SpeedUpIconHandler;
  constexpr auto kGold = eBuffIconType::Ads_RewardGoldBuff;
  constexpr auto kAdvert = eSpeedUpAcquirePath::AdsReward;
  ASSERT_FALSE(buffs.GetBuffIconActiveState(kGold));
  ASSERT_FALSE(speeds.GetBuffIconActiveState(kAdvert));

  const auto now = engine::Clock::UtcNow();
  // Writing the finish times directly starts both buffs without calling anything that sets the
  // speed or reloads the icons.
  UserProperty::CoolTimeFinishDic.Set(eCoolTime::ADGoldBuff, now + TimeSpan::FromMinutes(1));
  UserProperty::CoolTimeFinishDic.Set(eCoolTime::ADSpeedBuff, now + TimeSpan::FromMinutes(1));
  EXPECT_TRUE(GameHost::GameDB->IsActiveADGoldBuff());
  EXPECT_TRUE(GameHost::GameDB->IsActiveADSpeedUp());
  EXPECT_FALSE(buffs.GetBuffIconActiveState(kGold));
  EXPECT_FALSE(speeds.GetBuffIconActiveState(kAdvert));

  Play("frames 1");
  EXPECT_TRUE(buffs.GetBuffIconActiveState(kGold));
  // The speed icon, unlike the gold one, does not follow the clock. It waits for ReloadBuffIcons
  // or, further down, SetGameSpeedBuff.
  EXPECT_FALSE(speeds.GetBuffIconActiveState(kAdvert));
  GameHost::GameDB->ReloadBuffIcons();
  EXPECT_TRUE(speeds.GetBuffIconActiveState(kAdvert));

  UserProperty::CoolTimeFinishDic.Set(eCoolTime::ADGoldBuff, now - TimeSpan::FromSeconds(1));
  UserProperty::CoolTimeFinishDic.Set(eCoolTime::ADSpeedBuff, now - TimeSpan::FromSeconds(1));
  Play("frames 1");
  EXPECT_FALSE(buffs.GetBuffIconActiveState(kGold));
  // The advert's time is over, but its icon stays until the speed is set again.
  EXPECT_TRUE(speeds.GetBuffIconActiveState(kAdvert));
  GameHost::GameDB->SetGameSpeedBuff();
  EXPECT_FALSE(speeds.GetBuffIconActiveState(kAdvert));
}

// A new player's run begins on the first load, under the loading curtain and then under the tutorial.
TEST_F(BattleHudTest, ARunsFirstWordWaitsForTheCurtainToOpenAndTheTutorialToEnd) {
  Game();
  const auto curtain = App::Instance()->LoadingCurtain->Host();
  std::vector<std::string> tooSoon;
  // Runs each frame and notes a word that shows too soon, with the reason, instead of failing at
  // once. It refers to locals of this test, so it is stopped before they go.
  const auto watch = engine::StartGlobalRoutine(engine::EveryFrame([&] {
    if (!curtain->ActiveSelf() && !UserProperty::IsOnTutorial()) return;
    if (Reads("Go!")) tooSoon.push_back(curtain->ActiveSelf() ? "under the curtain" : "on the tutorial");
  }));
  Play("world\n tutorial");
  watch.Stop();
  EXPECT_THAT(tooSoon, testing::IsEmpty());
  Until("the first word", [] { return Reads("Time attack: stages 1 to 200. Go!"); }, 1);
}

TEST_F(BattleHudTest, ASavedRunEndsInMinutesAndTheNextTierBegins) {
  // 3585 seconds are 59:45, a quarter of a minute before the clock needs its hours field.
  StartAt(200, {}, {{"Time_TimeAttackElapsedTime", 3585}});
  Until("the last second of the hour", [] { return Reads("59:59"); });
  Until("the hour", [] { return Reads("01:00:00"); }, 1);
  GameHost::StageChanger->CheckStageChange(Event::ForceClear);
  // 3600 seconds are 60.0 minutes. The match is on a part of the text, so further digits may
  // follow.
  Until("the record", [] { return Reads("Stages 1 to 200 smashed in 60.0"); }, 3);

  Until("the next tier", [] { return Battle().TimeAttack->activeMinStage == 201; });
  EXPECT_LT(UserProperty::TimeAttackElapsedTime, 1);
}

TEST_F(BattleHudTest, FallingBackToTheTiersFirstStageStartsTheRunAgain) {
  // Each escape goes back one stage. At 202 the run counts on from 500; at 201, the first of its
  // tier, it starts from zero, so a second later it reads about 1.
  StartAt(203, {}, {{"Time_TimeAttackElapsedTime", 500}});
  ChangeStage(Event::BeastEscape);
  EXPECT_GT(UserProperty::TimeAttackElapsedTime, 500);
  ChangeStage(Event::BeastEscape);
  Play("wait 1");
  EXPECT_EQ(UserProperty::CurrentStage, 201);
  EXPECT_NEAR(UserProperty::TimeAttackElapsedTime, 1, 0.2);
}

TEST_F(BattleHudTest, JumpsAreEarnedAndAskBeforeEndingARun) {
  StartAt(550, {}, {{"Score_MaxClearStage", 599}, {"Time_TimeAttackElapsedTime", 500}});
  EXPECT_FALSE(IsShown("JumpBackward"));
  UserProperty::MaxClearStage = 600;
  // The stage is entered again so that the buttons are judged by the new record, 600 instead of
  // 599.
  GoTo(550);
  EXPECT_FALSE(IsShown("JumpForward"));

  // Turns the question down twice, once by its button and once by the Escape key. Neither may move
  // the player or end the run.
  Play("tap JumpBackward\n tap Buttons/Middle\n tap JumpBackward\n key Escape\n wait 3");
  EXPECT_EQ(UserProperty::CurrentStage, 550);
  UserProperty::ClearAllStage = 1;
  Play("tap JumpBackward\n tap Buttons/Right\n wait 4");
  EXPECT_EQ(UserProperty::CurrentStage, 501);
  // -1 stands for no run, as 501 lies in the middle of the tier that begins at 401.
  EXPECT_EQ(UserProperty::TimeAttackElapsedTime, -1);

  // No question is answered here, since there is no run left to lose. 601 opens a tier, so
  // recording starts again.
  Play("tap JumpForward\n wait 4");
  EXPECT_EQ(UserProperty::CurrentStage, 601);
  EXPECT_TRUE(Battle().TimeAttack->IsRecording);
}

}  // namespace

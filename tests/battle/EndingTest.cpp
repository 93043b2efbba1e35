/*
 * Plays out the fall of the last boss, the ending that follows and the return to the first stage.
 * The fixture leaves only the boss standing; a test then topples it and steps through the ending
 * with timed waits and taps. Progress is read back from UserProperty, from App's Ending and from
 * what the screen shows. The steps depend on their order, as each tap counts only once its screen
 * has had its time.
 */
#include "battle/stage/ending/Ending.h"

#include "battle/stage/SubScene_Battle.h"
#include "battle/stage/ending/UIEndingBonus.h"
#include "battle/stage/scenery/CurtainFX.h"
#include "core/App.h"
#include "engine/ui/Graphic.h"
#include "lobby/SubScene_Lobby.h"
#include "support/BattleTest.h"

namespace {

class EndingTest : public BattleTest {
 protected:
  // The last stage, with only the boss left standing.
  void FaceTheLastBoss() {
    StartAt(2000, {1000020}, SturdySnail());
    for (const auto& wreck : Wrecks()) {
      if (!wreck->AreYouBoss()) Topple(wreck);
    }
    // Relies on the boss being left alive, so that there is a live wreck to find at each check.
    Until("the road to clear",
          [] { return GameHost::BattleWreckGenerator->FindMostLeftSideLiveWreck()->AreYouBoss(); });
  }

  void WatchTheEnding() {
    // Neither an early tap nor the back key hurries it.
    Play("wait 40\n tap 270,600\n key Escape\n wait 30\n see One more? Tap!");
    // This second tap is the one that counts; the one at 40 left "One more? Tap!" still to come.
    Play("tap 270,600\n wait 20\n see The End?");
    // The clear is not yet on record while "The End?" shows. It turns to 1 only after the last
    // tap.
    EXPECT_EQ(UserProperty::ClearAllStage, -1);
    Play("tap 270,600");
    AwaitCurtain();
  }

  // The banner alternates between a title and its content, so either object being active counts as
  // shown.
  static bool IsBannerShown() {
    const auto banner = GameHost::Bind->Battle->m_kUIEndingBonus;
    return banner->m_kBindEndingBounsTextObject->ActiveSelf() ||
           banner->m_kBindEndingBonusContentObject->ActiveSelf();
  }
};

TEST_F(EndingTest, TheLastBossGivesWayToTheEndingAndTheFirstStageWithItsBonus) {
  FaceTheLastBoss();
  EXPECT_FALSE(IsBannerShown());
  Topple(Wrecks().back());
  WatchTheEnding();

  Play("expect /Property_ClearAllStage == 1\n expect /Score_CurrentStage == 1");
  Play("expect /Score_MaxClearStage == 2000");
  // The two texts take turns: "Double gold" comes within 3 and hides "Ending bonus", which must be
  // back within another 5.1.
  Play("see Ending bonus\n until-text \"Double gold\" 3\n unseen Ending bonus");
  Play("until-text \"Ending bonus\" 5.1");
  EXPECT_FALSE(App::Instance()->Ending);
  EXPECT_FALSE(GameHost::Bind->Battle->CurtainFx->Host()->ActiveSelf());
  EXPECT_GE(engine::Clock::TimeScale, 1);
  EXPECT_GT(Team()[0]->Position().x, -20) << "the team marches again";
}

// While the black of the last cut lifts, the battle band is already back, behind its closed curtain.
TEST_F(EndingTest, TheBandComesBackBehindItsCurtainAsTheBlackLifts) {
  FaceTheLastBoss();
  Topple(Wrecks().back());
  // The same taps as in WatchTheEnding, but without waiting for the curtain, since the moment
  // before it opens is what is looked at here.
  Play("wait 40\n tap 270,600\n wait 30\n tap 270,600\n wait 20\n tap 270,600");
  const auto battle = GameHost::Bind->Battle;
  Until("the way back", [] { return !App::Instance()->Ending; });
  Play("wait 1.5");
  EXPECT_TRUE(GameHost::Bind->Lobby->EndingCurtainBlack->Host()->ActiveInHierarchy())
      << "the black still lifts";
  EXPECT_TRUE(battle->Host()->ActiveInHierarchy());
  EXPECT_TRUE(battle->CurtainFx->Host()->ActiveInHierarchy());
  EXPECT_TRUE(battle->Host()->FindDeep("StageSelector")->ActiveInHierarchy());
  AwaitCurtain();
  EXPECT_EQ(UserProperty::CurrentStage, 1);
}

TEST_F(EndingTest, NoFailureComesBetweenTheBossAndTheEnding) {
  FaceTheLastBoss();
  // A last shot lands just after the team has fled, and the team is hit again while the screen turns white.
  GameHost::damageToBeast(Team()[0], 1e30f);
  Topple(Wrecks().back());
  Play("wait 3");
  // Gives the team something to lose again, so that the next blow would be deadly if it still
  // counted.
  Team()[0]->Stat.SetStamina(1);
  GameHost::damageToBeast(Team()[0], 1e30f);
  WatchTheEnding();
  EXPECT_EQ(UserProperty::CurrentStage, 1);
}

TEST_F(EndingTest, ABossWhoFallsBehindTheCurtainOfALostStageMustBeBeatenAgain) {
  FaceTheLastBoss();
  // The stage is already being lost when the boss falls, so his fall must not set off the ending
  // within the 7 that follow.
  GameHost::StageChanger->CheckStageChange(eBattleStageState::CheatClearFail);
  Topple(Wrecks().back());
  Play("wait 7");
  EXPECT_FALSE(App::Instance()->Ending);
}

TEST_F(EndingTest, TheBannerIsThereAgainAfterARestart) {
  // The clear comes from the saved property alone; no ending is played in this run.
  StartAt(5, {}, {{"Property_ClearAllStage", 1}});
  EXPECT_TRUE(IsBannerShown());
}

}  // namespace

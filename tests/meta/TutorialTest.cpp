/*
 * Plays the tutorial in a running game, from the start, from a chosen episode or from a stored
 * one, and checks that it reaches its end and gives the lobby back undamaged. Scripts name the
 * episode to stop at, the test interferes there, and a last bare "tutorial" plays on to the end.
 * One common check then looks at the layout, the back key, the gifts and the touch areas. The two
 * link tests at the bottom need no game and work on a bare canvas.
 */
#include "battle/stage/flow/GameHostBattle.h"
#include "core/App.h"
#include "core/ui/UIAnimationControls.h"
#include "core/ui/UINoneTouchGuide.h"
#include "data/GameData.h"
#include "data/Localize.h"
#include "data/UserProperty.h"
#include "engine/animation/Animator.h"
#include "lobby/LobbyRuler.h"
#include "lobby/Scene_World.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/upgrades/UILevelBeast.h"
#include "lobby/upgrades/UILevelBeastItem.h"
#include "meta/tutorial/TutorialElement.h"
#include "meta/tutorial/UITutorial.h"
#include "support/PlayTest.h"
#include "support/UiTest.h"

namespace {

class TutorialTest : public PlayTest {
 protected:
  // Describes a lobby with no lesson left in it. The gifts are lower bounds, since play itself can
  // add to the wallet.
  static void ExpectFinished() {
    const auto lobby = LobbyRuler::LobbyBind();
    EXPECT_FALSE(lobby->Tutorial);
    // A count above zero would mean that something still holds the back key.
    EXPECT_EQ(App::Instance()->RequestWaitBackkey(), 0);
    EXPECT_EQ(lobby->LobbyAreaRect->AnchorMin().y, 0);
    EXPECT_FLOAT_EQ(lobby->LobbyAreaRect->AnchorMax().y, 0.675f);
    EXPECT_GE(UserProperty::Meat.Value(), 12000);
    EXPECT_GE(UserProperty::Candy.Value(), 10100);
    // Lessons narrow down what can be touched. A raycaster left disabled would be a dead control
    // for the rest of the game, so each is checked, and a failure names its path.
    for (const auto& pad : Object::FindAll<engine::Raycaster>())
      EXPECT_TRUE(pad->Enabled()) << pad->Host()->Path();
  }
};

TEST_F(TutorialTest, ANewPlayerEndsWithALevelledFighterAndTheGifts) {
  Play("world\n tutorial");
  ExpectFinished();
  EXPECT_EQ(UserProperty::BeastSummonCount, 3u);
  EXPECT_EQ(UserProperty::BeastSlots.At(0)->ID, 1000020);
  // The level is compared with that of another beast, so the check holds whatever level beasts
  // start from.
  EXPECT_EQ(UserProperty::BeastLevel.At(1000020), UserProperty::BeastLevel.At(1000010) + 2);
}

// Gold spent in a lesson can raise the account a level or two before the lesson ends.
class LevelledTutorialTest : public TutorialTest, public testing::WithParamInterface<int> {};

TEST_P(LevelledTutorialTest, WindowsThatOpenDuringALessonDoNotStopIt) {
  // The parameter is the episode to stop at. The account is then raised to level 3 in the middle
  // of the lesson, which queues level-up windows that the lesson has to survive and empty.
  Play("world\n tutorial " + std::to_string(GetParam()) + "\n wait 1");
  while (UserProperty::AccountLevel < 3) GameHost::AddExp(1);
  Play("tutorial");
  ExpectFinished();
  EXPECT_TRUE(UserProperty::AccountLevelUpQueue.empty());
}

INSTANTIATE_TEST_SUITE_P(Episodes, LevelledTutorialTest, testing::Values(200, 500, 700));

TEST_F(TutorialTest, OnlyWhatIsPointedAtAnswers) {
  // Escape is pressed during the lesson as well; the last line makes sure that it did not bring up
  // the question about leaving the game.
  Play("world\n tutorial 500\n wait 1\n key Escape");
  for (const auto& each : drive::Touchables()) {
    const std::string path = each.object->Path();
    const bool isBeast = each.object->IsInside(*LobbyRuler::LobbyBind()->BeastParent);
    EXPECT_TRUE(isBeast || path.find("LaneSlot") != path.npos || path.find("Battle") != path.npos) << path;
  }
  Play("unseen Exit game");
}

// These saves have no beasts at all, and three of them name no episode.
class ResumedTutorialTest : public TutorialTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(ResumedTutorialTest, GoesOnFromTheNextEpisodeToTheEnd) {
  const auto [stored, played] = GetParam();
  Play("until StartButton");
  // The stored episode is replaced after the start screen has come and before the game is started,
  // so the start works with this value.
  UserProperty::Tutorial = stored;
  Play("tap StartButton");
  // The scenario may not exist for some time after the tap, so the episode is compared only once
  // there is one.
  Game().WaitUntil([] { return GameHost::IsInitialized && LobbyRuler::LobbyBind()->Tutorial->Scenario; }, 30,
                   "an episode");
  EXPECT_EQ(UserProperty::Tutorial, played);

  Game().WaitUntil([] { return App::Instance()->CurrentScene == eScene::World; }, 30, "the world");
  Play("tutorial");
  ExpectFinished();
}

// Each pair holds the stored and the played episode. 200, 500 and 700 are played as they are; 300
// moves on to 400, -7 to -1, and 1500 falls back to 800.
INSTANTIATE_TEST_SUITE_P(Episodes, ResumedTutorialTest,
                         testing::Values(std::pair{-7, -1}, std::pair{200, 200}, std::pair{300, 400},
                                         std::pair{500, 500}, std::pair{700, 700}, std::pair{1500, 800}));

// The lesson holds the first beast's button shut, and the player must see that it is, and its price too.
TEST_F(TutorialTest, TheLevelUpLessonGreysTheButtonItHoldsShutAndPointsUpFromBelow) {
  // Positive when the arrow is above the circle, negative when it is below.
  const auto guideSide = [] {
    const UITutorial& tutorial = *LobbyRuler::LobbyBind()->Tutorial;
    return tutorial.Arrow->Position().y - tutorial.Circle->Host()->Position().y;
  };
  Play("world\n tutorial 700\n wait 1");
  EXPECT_GT(guideSide(), 0);
  Play("tap Faker\n wait 1");
  const auto shut = GameHost::LobbyRuler->LevelBeast->ItemDic.At(1000010)->LevelUp;
  EXPECT_FALSE(shut->Interactable);
  EXPECT_EQ(shut->Image->Color, GameHost::Bind->BaseDisableColor);
  EXPECT_LT(guideSide(), 0);

  // The same button is kept in hand through the later episodes, so its opening and its colour are
  // seen on the very object that was shut.
  Play("tap Faker\n wait 1\n tap Faker\n tutorial 800\n wait 1");
  EXPECT_GT(guideSide(), 0);
  Play("tutorial");
  EXPECT_TRUE(shut->Interactable);
  EXPECT_EQ(shut->Image->Color, GameHost::Bind->BaseEnableColorGold);
}

// The page says that a held button buys level after level: in the lesson it does, on its circle.
TEST_F(TutorialTest, AHoldInTheLevelUpLessonBuysItsLevelsWithoutALift) {
  Play("world\n tutorial 700\n wait 1\n tap Faker\n wait 1.5\n press Faker\n wait 1.5");
  // Checked before the release, so the levels must have been bought by the hold itself.
  EXPECT_GE(UserProperty::Tutorial, static_cast<int>(eTutorial::ReturnToLobby));
  Play("release\n tutorial");
  ExpectFinished();
}

TEST_F(TutorialTest, TheLockLessonsGaugeFillsOnlyUnderAStillFinger) {
  Play("world\n tutorial 800\n wait 1.5\n tap Faker\n until LockGauge\n wait 1");
  const auto ring = Find<engine::Slider>("LockGauge/Ring");
  const Vec2 gauge = drive::Locate("LockGauge");

  Game().Press(gauge);
  Play("wait 2");
  // The finger slides 35 units off the spot and stays down for two more seconds. The ring must
  // stay near 2 and not reach 4, so time after the slide does not count.
  Game().Move(gauge + Vec2(35, 0));
  Play("wait 2\n release");
  EXPECT_NEAR(ring->Value(), 2, 0.1);

  Game().Press(gauge);
  // One unmoved press of just over five seconds is enough to fill the ring.
  Play("wait 5.1");
  EXPECT_EQ(ring->Share(), 1);
}

TEST_F(TutorialTest, TheDragGuideWarnsOutsideTheLobbyUntilTheFingerLifts) {
  Play("world\n tutorial 500\n wait 1");
  const auto warning = LobbyRuler::LobbyBind()->NoneTouchGuide->Guide;
  // At height 500 the finger is still within the lobby; at 200 it has left it, and the warning
  // stays until the release.
  Play("press Circle\n move 270,500");
  EXPECT_FALSE(warning->ActiveInHierarchy());
  Play("move 270,200");
  EXPECT_TRUE(warning->ActiveInHierarchy());
  Play("release");
  EXPECT_FALSE(warning->ActiveInHierarchy());
}

TEST_F(TutorialTest, EverySkillHasANameAndTellsItsChanceAndStrength) {
  Play("until StartButton");
  for (const auto& [id, skill] : GameHost::GameDB->SkillDic) {
    // The last six digits of the id choose the texts: an id ending in 000012 has its name at
    // 1100120 and its description at 1100121.
    const int name = 1100000 + id % 1000000 * 10;
    const std::string& description = Localize::Word(name + 1);
    EXPECT_FALSE(Localize::Word(name).empty());
    EXPECT_NE(description.find("{0"), description.npos) << id;
    // The second placeholder must be there exactly when the skill has a value; otherwise a
    // strength would go untold or an empty one be shown. The closing brace is left out of the
    // search so that a format may follow the number.
    EXPECT_EQ(description.find("{1") != description.npos, skill.Value != 0) << id;
  }
}

using TutorialLinkTest = UiTest;

TEST_F(TutorialLinkTest, TheCopyLacksTheHiddenPartAndClicksTheOriginalWhileAllowed) {
  TutorialElement::Link link;
  link.Origin = kit::TouchArea(canvas, "Origin", {.at = {40, 60}, .size = {50, 50}});
  // The badge lies inside the original, so a plain copy would bring it along. It must be hidden in
  // the copy and still be active in the original.
  link.HideObj = kit::Group(link.Origin, "Badge");
  int clicks = 0;
  bool isAllowed = false;
  link.Origin->OnClick.Add([&] { ++clicks; });

  // The condition is captured by reference and asked at the time of a tap, so changing the flag
  // later is enough to let the second tap through to the original.
  link.PrepareDummy(kit::Group(canvas, "Lesson"), [&] { return isAllowed; });
  EXPECT_TRUE(link.HideObj->ActiveSelf());
  EXPECT_FALSE(link.Target->Host()->Find("Badge")->ActiveSelf());
  EXPECT_LT(glm::distance(link.ShowDummy(), link.Origin->Host()->Position()), 1e-3f);

  Tap({40, 60});
  EXPECT_EQ(clicks, 0);
  isAllowed = true;
  Tap({40, 60});
  EXPECT_EQ(clicks, 1);
}

TEST_F(TutorialLinkTest, AnAnimationShownDuringAPauseRunsAtRealSpeedAfterIt) {
  engine::Clock::TimeScale = 1e-10f;
  auto widget = kit::Group(canvas, "Widget");
  const auto animator = widget->Add<engine::Animator>(engine::MakeController(engine::Clip{.length = 10}));
  widget->Add<UIAnimationSpeedController>();
  RunFrames(30);
  // Were this scale to reach the animation, the frames that follow would run 1.4 times too fast
  // and miss the expected time by far more than 0.05.
  engine::Clock::TimeScale = 1.4f;
  RunFrames(30);
  EXPECT_NEAR(animator->StateTime(), 1, 0.05);
}

}  // namespace

/*
 * Checks the book of beasts and the library of bosses: what they show, when their models are drawn
 * and what they pay. Saves are built by Knowing and BeatenUpTo, which can be nested to combine
 * both kinds of progress. Most cases run on the lobby page through the Collections fixture and
 * look at cells, notices and cameras in the running game. The last one uses a separate
 * installation instead, because it has to start the game twice on the same stored data.
 */
#include "core/App.h"
#include "engine/animation/Animator.h"
#include "engine/render/Screen.h"
#include "lobby/lanes/UINewBeastWindow.h"
#include "meta/collections/UIBookBeast.h"
#include "meta/collections/UIBossLibrary.h"
#include "support/Installation.h"
#include "support/LobbyPageTest.h"

namespace {

Json Knowing(std::initializer_list<int> ids) {
  Json save;
  for (const int id : ids) save["Beast_BeastFirmKnown"][std::to_string(id)] = true;
  return save;
}

// A stage of 200 marks 200 as cleared and 201 as current, and flags the bosses up to and including
// 200 as beaten. The save is taken by value, so the result of Knowing can be passed in and
// extended.
Json BeatenUpTo(int stage, Json save = Json::object()) {
  save["Score_CurrentStage"] = stage + 1;
  save["Score_MaxClearStage"] = stage;
  for (const BossClear& boss : BossClear::CreateBossClearContainer())
    save["Score_BossClearInfo"].push_back({{"Stage", boss.Stage}, {"IsClear", boss.Stage <= stage}});
  return save;
}

class Collections : public LobbyPageTest {
 protected:
  static UIBookBeastItem& Cell(int id) { return *GameHost::LobbyRuler->BookBeast->ItemDic.At(id); }
  static UIBossLibraryItem& Entry(int id) { return *GameHost::LobbyRuler->BossLibrary->ItemDic.At(id); }
  // Activity is read through the whole hierarchy, so a model under a hidden parent counts as
  // hidden.
  static bool ShowsModel(int id) { return Cell(id).BeastParent->Host()->ActiveInHierarchy(); }

  // Two frames pass after the scroll so that the cells can react before a test reads them.
  void Scroll(const std::string& list, float offset) {
    Find<engine::ScrollView>(list)->ScrollTo(offset);
    Play("frames 2");
  }
};

TEST_F(Collections, ScrollingShowsOnlyDiscoveredBeastsAndOnlyNearTheList) {
  Open({"Rewards", "Book"}, Knowing({1000010, 1000350}));
  // The list goes to the top, the end and the top again, so a model that was put away must also
  // come back.
  for (const bool atEnd : {false, true, false}) {
    Scroll("Pairs", atEnd ? 1e6f : 0);
    EXPECT_EQ(ShowsModel(1000010), !atEnd);
    EXPECT_EQ(ShowsModel(1000350), atEnd);
    for (const int unknown : {1000011, 1000351}) {
      EXPECT_FALSE(ShowsModel(unknown));
      EXPECT_TRUE(Cell(unknown).UnknownMask->ActiveSelf());
    }
  }
  EXPECT_FALSE(Shows("Prize_1000010/Reward/Get")) << "half a pair pays nothing";
}

TEST_F(Collections, ModelsAreCutOffAtTheEdgeOfTheirList) {
  Open({"Rewards", "Book"}, Knowing({1000010}));
  // At this offset the first cell lies across the top edge of the list, where a missing cut would
  // show.
  Scroll("Pairs", 115);
  ASSERT_TRUE(ShowsModel(1000010));
  // The animation is frozen so that the two captures differ only by the model itself.
  Cell(1000010).BeastAnim->Speed = 0;

  const auto with = engine::Screen::Capture(360, 640);
  Cell(1000010).SetInView(false);
  const auto without = engine::Screen::Capture(360, 640);

  // The capture counts rows downward from the top and the world counts upward, at ten pixels a
  // unit: a top edge at 32 units would be row 640 - 320 = 320.
  const float edge = 640 - Find<engine::RectTransform>("Pairs")->WorldBox().max.y * 10;
  int above = 0, inside = 0;
  for (int y = 250; y < 400; ++y) {
    // Each differing pixel belongs to the model. The row next to the edge counts as inside, which
    // leaves room for rounding.
    for (int x = 0; x < 180; ++x) (y < edge - 1 ? above : inside) += with.At(x, y) != without.At(x, y);
  }
  EXPECT_EQ(above, 0);
  // Without this, a model that was not drawn at all would pass the check above.
  EXPECT_GT(inside, 100);
}

TEST_F(Collections, AClaimLeavesTheNoticesOfWhatIsStillToCollect) {
  Open({"Rewards", "Book"}, BeatenUpTo(200, Knowing({1000010, 1000011, 1000030, 1000031})));
  const int64_t before = UserProperty::Candy.Value();

  // Two pairs are complete, so the book's notice outlives the first claim and goes out with the
  // second. The main notice stays on for the boss.
  TapInList("Prize_1000030/Reward/Get");
  EXPECT_TRUE(Lobby().RewardNoticeBook->ActiveSelf());
  TapInList("Prize_1000010/Reward/Get");
  EXPECT_FALSE(Lobby().RewardNoticeBook->ActiveSelf());
  EXPECT_TRUE(Lobby().RewardNoticeBoss->ActiveSelf());
  EXPECT_TRUE(Lobby().RewardNoticeMain->ActiveSelf());

  Play("tap BossTab\n wait 0.2\n tap Entry_4101301/Reward/Get");
  EXPECT_FALSE(Lobby().RewardNoticeBoss->ActiveSelf());
  const auto& pairs = GameHost::GameDB->BeastSetReward;
  EXPECT_EQ(UserProperty::Candy.Value() - before, pairs.At(1000010) + pairs.At(1000030) + 400);
}

TEST_F(Collections, APressOnCollectPaysThoughANewBeastComesWithIt) {
  Open({"Rewards", "Boss"}, BeatenUpTo(200));
  const int64_t before = UserProperty::Candy.Value();
  // The announcement arrives between press and release. The window has to wait, or it would take
  // the release away from the button and the 400 would not be paid.
  Play("press Entry_4101301/Reward/Get");
  GameHost::LobbyRuler->RequestAnnounceNewBeast(1000060);
  Play("frames 2\n release\n frames 2");
  EXPECT_EQ(UserProperty::Candy.Value() - before, 400);
  EXPECT_FALSE(Lobby().NewBeast->IsWindowOpen);
  Play("wait 1");
  EXPECT_TRUE(Lobby().NewBeast->IsWindowOpen);
}

TEST_F(Collections, BeatingABossUnmasksItWhileTheLibraryIsOpen) {
  // Stage 200 is being played and 199 is the last one cleared, so clearing it beats the boss
  // 4101301 but not the later 4102301.
  Open({"Rewards", "Boss"}, {{"Score_CurrentStage", 200}, {"Score_MaxClearStage", 199}});
  EXPECT_TRUE(Entry(4101301).UnknownMask->ActiveSelf());
  ChangeStage(eBattleStageState::ForceClear);
  EXPECT_FALSE(Entry(4101301).UnknownMask->ActiveSelf());
  EXPECT_TRUE(Entry(4102301).UnknownMask->ActiveSelf());
  EXPECT_TRUE(Lobby().RewardNoticeBoss->ActiveSelf());
}

TEST_F(Collections, BossesPerformInRealTimeWhereTheirEntriesAre) {
  Open({"Rewards", "Boss"}, BeatenUpTo(400));
  const Vec3 feet = Entry(4102301).BossParent->Host()->Position();
  // The library has a camera of its own. Both cameras must put the boss's feet within a pixel of
  // the same spot, or the model would stand beside its entry.
  EXPECT_LT(glm::distance(Lobby().BossLibraryCamera->LibCamera->WorldToScreen(feet),
                          App::Instance()->LobbyCamera->WorldToScreen(feet)),
            1);

  TapInList("Entry_4102301/Motion");
  const auto animator = Entry(4102301).BossAnim;
  const int layer = animator->LayerIndex("Library");
  const float begun = animator->StateTime(layer);
  // Thirty frames at 60 a second are half a second. Were the animation to follow the game's
  // doubled speed, it would have moved on by a whole second.
  engine::Clock::TimeScale = 2;
  Play("frames 30");
  EXPECT_EQ(animator->CurrentState(layer).name, "Lib_Attack");
  EXPECT_NEAR(animator->StateTime(layer) - begun, 0.5f, 0.05f);
}

TEST_F(Collections, EveryWayOutOfAStoryGivesBackTheCameraAndTheBackKey) {
  Open({"Rewards", "Boss"}, BeatenUpTo(200));
  const auto camera = Lobby().BossLibraryCamera->LibCamera;
  for (const std::string close : {"tap BossStory/Panel/Okay", "tap 10,100", "key Escape"}) {
    Play("tap Entry_4101301/Story\n wait 0.5");
    EXPECT_TRUE(TextOf("Paper/Content").starts_with("The mayor")) << close;
    EXPECT_FALSE(camera->Enabled());
    Play(close + "\n frames 2");
    EXPECT_TRUE(camera->IsLive()) << close;
    // A handler left behind would swallow the next press of the back key.
    EXPECT_EQ(App::Instance()->BackKeyExecute.Count(), 0);
  }
}

TEST(CollectionPrizes, ArePaidOnceAcrossARestart) {
  Json save = BeatenUpTo(200, Knowing({1000010, 1000011}));
  save.merge_patch({{"Property_Tutorial", 2000}, {"Score_AccountLevel", 900}});
  // By place, as the second time there must be no buttons to name.
  const std::string claim =
      "world\n tap RewardsTab\n tap BookTab\n wait 0.3\n tap 270,717\n tap BossTab\n wait 0.3\n tap "
      "435,744\n";
  // The boss pays 400 and the pair the other 140. The same total is expected after the second run,
  // whose taps land on the same places.
  const std::string check = "expect /Property_Candy == 540\n away 1\n";

  Installation game;
  game.Play(claim + check, game.Load(save));
  game.Play(claim + check);
}

}  // namespace

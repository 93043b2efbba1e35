/*
 * Checks the quest list: counting progress, paying rewards, ordering the rows and lighting the
 * notices. A quest's level in the save says which step is being worked on, and collecting pays
 * that step and moves the level up. Tests either play the action that a quest counts, or write the
 * progress and then raise the event or reload that the list listens to. Rows are read through
 * QuestMaster even while their page is closed.
 */
#include "engine/ui/ScrollView.h"
#include "meta/quests/UIQuest.h"
#include "meta/quests/UIQuestItem.h"
#include "support/Installation.h"
#include "support/LobbyPageTest.h"

namespace {

using U = UserProperty;

class Quests : public LobbyPageTest {
 protected:
  static Ref<UIQuestItem> Row(eQuest type) { return GameHost::LobbyRuler->QuestMaster->ItemDic.At(type); }
};

TEST_F(Quests, EachRewardIsPaidOnceAndTheNoticeStaysUntilTheLast) {
  Open({"Rewards"}, {{"Score_AccountLevel", 3},
                     {"Property_Meat", 0},
                     {"Beast_SummonCount", 20},
                     {"Beast_BeastFirmKnown", {{"1000011", true}, {"1000020", true}}},
                     {"Beast_BookRewardPayRecord", {{"1000010", true}}}});
  // Two quests are ready in this save, and ready ones come first, so the row must hold one of the
  // first two places.
  EXPECT_LT(Row(eQuest::CreateBeast)->Host()->SiblingIndex(), 2);

  TapInList("CreateBeast/Body/Get");
  // The second tap comes when 20 summons no longer suffice for the next goal of 50, so it must pay
  // nothing.
  TapInList("CreateBeast/Body/Get");
  EXPECT_EQ(U::Candy.Value(), 20);
  EXPECT_EQ(Row(eQuest::CreateBeast)->ProceedText->GetText(), "20 / 50");
  EXPECT_TRUE(Lobby().RewardNoticeMain->ActiveSelf());

  TapInList("NewBeast/Body/Get");
  EXPECT_EQ(U::Meat.Value(), 100);
  EXPECT_FALSE(Lobby().RewardNoticeQuest->ActiveSelf());
  EXPECT_FALSE(Lobby().RewardNoticeMain->ActiveSelf());
  // The reward and the step that it ends are saved together.
  Play("expect /Quest_Level/NewBeast == 1\n expect /Property_Meat == 100");
}

TEST(QuestRewards, ArePaidOnceAcrossARestart) {
  const std::string claim =
      "world\n tap RewardsTab\n wait 0.3\n tap CreateBeast/Body/Get\n"
      "expect /Quest_Level/CreateBeast == 1\n expect /Property_Candy == 20\n";
  Installation game;
  game.Play(claim,
            game.Load({{"Property_Tutorial", 2000}, {"Score_AccountLevel", 3}, {"Beast_SummonCount", 20}}));
  // The same script runs on the stored data of the first run. Its tap must find nothing left to
  // pay, so the step and the 20 candy stay as they were.
  game.Play(claim);
}

TEST_F(Quests, TheListOpensAtItsTopWhereTheReadyOnesStandHoweverFarItWasScrolled) {
  Open({"Rewards"}, {{"Score_AccountLevel", 12}, {"Beast_SummonCount", 50}});
  const auto list = drive::FindObject("Quests")->Get<engine::ScrollView>();
  // A list that fits its window could not be scrolled, and the check for offset 0 would then mean
  // nothing.
  ASSERT_GT(list->Range(), 0);
  ASSERT_TRUE(Shows("CreateBeast/Body/Get"));
  for (const std::string away : {"LobbyTab", "BookTab", "ShopTab"}) {
    SCOPED_TRACE(away);
    Play("scroll Quests 4\n wait 0.5");
    ASSERT_GT(list->Offset(), 0);
    Play("tap " + away + "\n wait 0.2");
    // The book is on the rewards page itself, while the other two tabs leave that page and need
    // the way back first.
    if (away != "BookTab") Play("tap RewardsTab\n wait 0.2");
    Play("tap QuestTab\n wait 0.2");
    EXPECT_EQ(list->Offset(), 0);
    EXPECT_TRUE(Shows("CreateBeast/Body/Get"));
  }
}

TEST_F(Quests, HoldingCollectsEveryStepThatHasBeenReached) {
  Open({"Rewards"}, {{"Score_AccountLevel", 3}, {"Beast_SummonCount", 50}});
  // With 50 summons the goals of 20 and 50 are both met. One hold has to collect the two and then
  // stop at level 2.
  Play("press CreateBeast/Body/Get\n wait 2\n release");
  EXPECT_EQ(U::QuestLevel.At(eQuest::CreateBeast), 2);
}

TEST_F(Quests, TheyCountWhileTheirPageIsClosed) {
  // The candy has to pay for the space and also for an invention, which costs 100.
  Open({"Beast"}, {{"Property_Gold", 1000}, {"Property_Candy", 150}});
  // Cuts the row's text before the slash, so "8 / 10" would give "8".
  const auto count = [](eQuest type) {
    const std::string& line = Row(type)->ProceedText->GetText();
    return line.substr(0, line.find(" /"));
  };
  Play("tap Beast1000010/NormalItem/Body/LevelUp");
  EXPECT_EQ(count(eQuest::SumBeastLevel), "2");
  Play("tap UpgradeTab\n tap Space/Body/LevelUp");
  EXPECT_EQ(count(eQuest::BeastSpace), "8");
  Play("tap InventTab\n tap Desk/Invent");
  EXPECT_EQ(count(eQuest::InventProgress), "0.1 %");
  Play("tap LobbyTab\n tap Creator");
  EXPECT_EQ(count(eQuest::CreateBeast), "1");
  U::MaxClearStage = 7;
  // The stage was written directly, so the event that a cleared stage would raise has to be sent
  // by hand.
  GameHost::onUpdateMaxClearStageMIC().Say();
  EXPECT_EQ(count(eQuest::Stage), "7");
}

TEST_F(Quests, TheLastRewardFinishesAQuestForGood) {
  // The stage quest stands at its last step and the merging quest is already past it, so the
  // second shows its mask from the start.
  Open({"Rewards"}, {{"Quest_Level", {{"Stage", 99}, {"UnionBeast", 100}}}});
  EXPECT_TRUE(Row(eQuest::UnionBeast)->NoQuestMask->ActiveSelf());

  U::MaxClearStage = 2000;
  GameHost::onUpdateMaxClearStageMIC().Say();
  TapInList("Stage/Body/Get");
  // Progress that arrives after the last reward must not open the quest again.
  GameHost::onUpdateMaxClearStageMIC().Say();
  const auto row = Row(eQuest::Stage);
  // The reward at level 99 is 30 + 3 * 99 = 327, paid once.
  EXPECT_EQ(U::Candy.Value(), 30 + 3 * 99);
  EXPECT_EQ(row->ProceedText->GetText(), "- / -");
  EXPECT_FALSE(row->GetButton->Interactable);
  EXPECT_EQ(row->Host()->SiblingIndex(), row->Host()->Parent()->ChildCount() - 1);
}

TEST_F(Quests, OneThatIsNotListedYetRaisesNoNoticeUntilItsLevel) {
  // The stage quest is listed from account level 5. At 4 its goal can be met, but a notice would
  // send the player to a row that is not there.
  Open({}, {{"Score_AccountLevel", 4}});
  U::MaxClearStage = 10;
  GameHost::onUpdateMaxClearStageMIC().Say();
  EXPECT_FALSE(Row(eQuest::Stage)->Host()->ActiveSelf());
  EXPECT_FALSE(Lobby().RewardNoticeQuest->ActiveSelf());

  U::AccountLevel = 5;
  // Setting the level directly does not refresh the list, so it is reloaded before the row and the
  // notice are checked.
  GameHost::LobbyRuler->QuestMaster->ReloadInfo();
  EXPECT_TRUE(Row(eQuest::Stage)->Host()->ActiveSelf());
  EXPECT_TRUE(Lobby().RewardNoticeQuest->ActiveSelf());
}

}  // namespace

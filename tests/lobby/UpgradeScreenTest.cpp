/*
 * Drives the lobby's upgrade pages as a player would, for beasts, battle items, lobby functions
 * and inventions, and checks the rows against the values behind them. A test opens pages from a
 * prepared save, plays a small script of taps, holds and waits, then reads widgets through
 * LobbyRuler and amounts through UserProperty. Those are shared global state, so the order of
 * setting, playing and checking matters. The last test leaves the buttons alone and samples the
 * invention picker directly.
 */
#include "core/App.h"
#include "lobby/UIAutoFunc.h"
#include "lobby/upgrades/UILevelBattle.h"
#include "lobby/upgrades/UILevelBeast.h"
#include "lobby/upgrades/UILevelInvent.h"
#include "support/LobbyPageTest.h"

namespace {

using GameHost::GameDB;
using U = UserProperty;
using UpgradeScreen = LobbyPageTest;

// The mutant of this beast has the next id, 1000011, which the tests reach as kSproutle + 1.
constexpr int kSproutle = 1000010;
constexpr auto kWatchVideo = "wait 6";

// A beast and its mutant share one level, so a save has to give both ids the same number.
Json SproutleAt(int level) { return {{"1000010", level}, {"1000011", level}}; }

TEST_F(UpgradeScreen, ABeastsPriceIsMetExactlyAndAHoldStopsWhenTheGoldRunsOut) {
  Open({"Beast"}, {{"Property_Gold", 0}});
  const auto row = GameHost::LobbyRuler->LevelBeast->ItemDic.At(kSproutle);
  const double seed = GameDB->GetBeastLevelUpCost(kSproutle);
  EXPECT_FALSE(Shows("Beast1000020"));

  // One coin short and the exact price are the two sides of the limit: the video button stands in
  // for the level-up button below it and goes away at it.
  U::Gold.SetValue(seed - 1);
  EXPECT_FALSE(row->LevelUp->Interactable);
  EXPECT_TRUE(row->AdBtn->Host()->ActiveSelf());
  U::Gold.SetValue(seed);
  EXPECT_TRUE(row->LevelUp->Interactable);
  EXPECT_FALSE(row->AdBtn->Host()->ActiveSelf());

  // The first four levels cost 1, 3, 6 and 10 times the first.
  U::Gold.SetValue(19 * seed);
  // Three levels cost 1 + 3 + 6 = 10 seeds and leave 9, one short of the next price of 10. The
  // hold must therefore end at level 4 by itself, long before the release.
  Play("press Beast1000010/NormalItem/Body/LevelUp\n wait 2\n release");
  EXPECT_EQ(U::BeastLevel.At(kSproutle), 4);
  EXPECT_EQ(U::Gold.Value(), 9 * seed);
  EXPECT_EQ(row->Level->GetText(), "4");
  // Holding must leave no trace on the row: after the release its body is back at full size.
  EXPECT_EQ(row->Body->LocalScale(), Vec3(1));
}

// Every coin that lands would word the hidden rows anew, so they wait until they show.
TEST_F(UpgradeScreen, TheWalletIsCountedAgainEachTimeTheBeastListShows) {
  // The beast page is opened first and then left for the lobby, so its rows exist but are hidden
  // while the gold changes.
  Open({"Beast", "Lobby"}, {{"Property_Gold", 0}});
  const auto row = GameHost::LobbyRuler->LevelBeast->ItemDic.At(kSproutle);
  U::Gold.SetValue(GameDB->GetBeastLevelUpCost(kSproutle));
  EXPECT_FALSE(row->LevelUp->Interactable);
  Play("tap BeastTab\n wait 0.2");
  EXPECT_TRUE(row->LevelUp->Interactable);

  // The opposite direction: a row left enabled must not stay so when the gold went while it was
  // hidden.
  Play("tap LobbyTab\n wait 0.2");
  U::Gold.SetValue(0);
  Play("tap BeastTab\n wait 0.2");
  EXPECT_FALSE(row->LevelUp->Interactable);
}

TEST_F(UpgradeScreen, AMutantIsUnknownUntilFoundAndThenSharesLevelAndSkillGate) {
  // Level 99 is one short of the level that opens the skill, so a single purchase below crosses
  // that gate.
  Open({"Beast"}, {{"Property_Gold", 1e9}, {"Beast_BeastFirmLevel", SproutleAt(99)}});
  const auto& screen = GameHost::LobbyRuler->LevelBeast;
  const auto mutant = screen->ItemDic.At(kSproutle + 1);
  // With plenty of gold, the only thing that can stop this purchase is that the mutant is unknown.
  // The level must still be 99 afterwards.
  Play("tap Beast1000010/Mutant\n tap Beast1000010/MutantItem/Body/LevelUp");
  EXPECT_EQ(mutant->Level->GetText(), "?");
  EXPECT_TRUE(mutant->MutantGuide->ActiveInHierarchy());
  EXPECT_EQ(U::BeastLevel.At(kSproutle), 99);

  U::SetBeastDiscovery(kSproutle + 1);
  // The discovery was written straight to the save data, so the rows are asked to read it again.
  screen->ReloadInfo();
  EXPECT_TRUE(mutant->SkillLockObj->ActiveSelf());
  Play("tap Beast1000010/MutantItem/Body/LevelUp");
  // The purchase was made on the mutant's row and is read from the normal one, which proves that
  // the level is shared.
  EXPECT_EQ(screen->ItemDic.At(kSproutle)->Level->GetText(), "100");
  EXPECT_FALSE(mutant->MutantGuide->ActiveSelf());
  EXPECT_EQ(TextOf("Beast1000010/MutantItem/Body/Skill/Learnt/Text").substr(0, 3), "25%");
}

TEST_F(UpgradeScreen, AHoldStopsAtTheLastLevel) {
  // Both levels start three below their last, 2497 of 2500 and 197 of 200, and the money would pay
  // for more. The limit has to end the hold, not an empty wallet.
  Open({"Beast"}, {{"Property_Gold", 1e15},
                   {"Property_Candy", 10000},
                   {"Beast_BeastFirmLevel", SproutleAt(2497)},
                   {"Battle_FuncLevel", {{"CandyRecoveryBattle", 197}}}});
  // The gold spent here must not bring up a level-up window.
  U::AccountEXP = -1e18;
  Play("press Beast1000010/NormalItem/Body/LevelUp\n wait 2\n release");
  EXPECT_EQ(U::BeastLevel.At(kSproutle), 2500);
  EXPECT_TRUE(Shows("Beast1000010/NormalItem/Body/MaxLevelMask"));

  Play("tap UpgradeTab\n tap BattleTab");
  // This tap buys the step from 197 to 198, and the hold that follows buys the other two.
  TapInList("CandyRecoveryBattle/Body/LevelUp");
  Play("press CandyRecoveryBattle/Body/LevelUp\n wait 3\n release");
  EXPECT_EQ(U::BattleFuncLevel.At(eBattleItem::CandyRecoveryBattle), 200);
  // The three steps cost 1278 together and leave 8722. A charge made after the last level would
  // show up here.
  EXPECT_EQ(U::Candy.Value(), 10000 - 424 - 426 - 428);
  EXPECT_TRUE(Shows("CandyRecoveryBattle/Body/MaxLevelMask"));
}

TEST_F(UpgradeScreen, VideosGrantWhatTheyPromise) {
  Open({"Beast"}, {{"Property_Gold", 0}});
  TapInList("Beast1000010/NormalItem/Body/Video");
  Play(kWatchVideo);
  EXPECT_TRUE(GameDB->IsActiveADGoldBuff());

  // The first video's buff has to run out before the second video is tried, or the check after it
  // would pass on the old buff. The assertion below makes sure of that.
  engine::Clock::Skip(TimeSpan::FromMinutes(21));
  Play("tap UpgradeTab\n tap BattleTab");
  ASSERT_FALSE(GameDB->IsActiveADGoldBuff());
  TapInList("GoldPower/Body/Video");
  Play(kWatchVideo);
  EXPECT_TRUE(GameDB->IsActiveADGoldBuff());
  // The gold video must pay no candy, which also gives the two candy videos a known start: 0, then
  // 100, then 200.
  EXPECT_EQ(U::Candy.Value(), 0);

  TapInList("CandyPower/Body/Video");
  Play(kWatchVideo);
  EXPECT_EQ(U::Candy.Value(), 100);
  Play("tap CreateTab");
  TapInList("AutoUnion/Body/Video");
  Play(kWatchVideo);
  EXPECT_EQ(U::Candy.Value(), 200);
}

TEST_F(UpgradeScreen, LobbyFunctionsAreListedByLevelAndTakeEffectAtOnce) {
  // The candy covers exactly the two purchases below, as the final 0 shows. At account level 12
  // the AutoCreate row is not in the list at all, so looking it up throws.
  Open({"Upgrade"}, {{"Score_AccountLevel", 12}, {"Property_Candy", 350}});
  EXPECT_THROW(drive::FindObject("Content/AutoCreate"), std::exception);

  TapInList("Space/Body/LevelUp");
  EXPECT_EQ(TextOf("Space/Body/Status/Value"), "8 beasts");
  // The lobby's own counter has to follow without a visit to another page.
  EXPECT_EQ(Lobby().BeastMaxCount->GetText(), "8");

  EXPECT_EQ(TextOf("AutoUnion/Body/Name"), "Unlock Auto Merge");
  TapInList("AutoUnion/Body/LevelUp");
  EXPECT_EQ(TextOf("AutoUnion/Body/Name"), "Auto Merge");
  EXPECT_TRUE(Lobby().AutoUnion->Host()->ActiveSelf());
  EXPECT_EQ(U::Candy.Value(), 0);
}

TEST_F(UpgradeScreen, TheCreatorGoesNoHigherThanTheHighestBeastKnown) {
  Open({"Upgrade"}, {{"Property_Candy", 10000},
                     {"Property_IsClearedTutorialCreatorSelector", true},
                     {"Beast_BeastFirmKnown", {{"1000020", true}}},
                     {"Beast_BeastFirmLevel", {{"1000020", 1}, {"1000021", 1}}}});
  // The highest known beast is 1000020. One purchase raises the creator to it, and the mask then
  // blocks the step to 1000030.
  TapInList("CreatorUpgrade/Body/LevelUp");
  EXPECT_EQ(GameDB->NewbieID(), 1000020);
  EXPECT_EQ(TextOf("CreatorUpgrade/Body/Status/Value"), "Voltsnail");
  EXPECT_TRUE(Shows("CreatorUpgrade/Body/DeactiveMask"));

  // The announcement makes 1000030 known while the page is open, so the button has to come back
  // and name the new goal without a reload.
  GameHost::LobbyRuler->RequestAnnounceNewBeast(1000030);
  EXPECT_TRUE(Find<engine::Button>("CreatorUpgrade/Body/LevelUp")->Interactable);
  EXPECT_EQ(TextOf("CreatorUpgrade/Body/LevelUp/Caption"), "Bumblip");
}

TEST_F(UpgradeScreen, AnOverClockMergesForFreeWaitsOutAPauseAndAddsUp) {
  Open({"Upgrade"}, {{"Property_Candy", 6000},
                     {"Property_Meat", 0},
                     {"Score_MaxClearStage", 50},
                     {"Lobby_OverClockRemainTime", 30}});
  // Known beasts bring up no windows.
  for (const int id : GameDB->BeastKeyIDList) U::SetBeastDiscovery(id);
  // No account gets as far as its level.
  GameDB->CreateFuncActiveDic.At(eLobbyStatus::OverClock) = kVeteran;
  // The table was changed underneath the open page, so the page has to be told to look again
  // before the row is tapped.
  GameHost::LobbyRuler->RequestReloadCandyUI();
  TapInList("OverClock/Body/LevelUp");
  Play("wait 10");
  // 50 seconds left after 10 of running means that the clock stood at 60 when bought. About 39
  // summons in that time are close to four a second.
  EXPECT_NEAR(U::OverClockRemainTime, 50, 0.2);
  EXPECT_NEAR(U::BeastSummonCount, 39, 2);
  EXPECT_GT(U::BeastUnionCount, 0u);

  // The five paused seconds must not be counted. The 50 left, with 60 more and 10 of running taken
  // off, make 100; a clock that ran on through the pause would end near 95, outside the tolerance.
  App::Instance()->RequestPauseGame();
  Play("wait 5");
  App::Instance()->RequestResumeGame();
  Play("tap UpgradeTab");
  TapInList("OverClock/Body/LevelUp");
  Play("wait 10");
  EXPECT_NEAR(U::OverClockRemainTime, 100, 0.5);

  // This outlasts the 100 seconds left, so two further seconds must add no summons.
  Play("wait 101");
  const auto summons = U::BeastSummonCount;
  Play("wait 2");
  EXPECT_EQ(U::BeastSummonCount, summons);
}

TEST_F(UpgradeScreen, InventionsArePickedAmongTheUnfinishedAndTheLatestComesFirst) {
  // A pick costs 100 candy, so with 99 the tap below must change nothing and the rows keep their
  // first order.
  Open({"Upgrade", "Invent"}, {{"Property_Candy", 99}});
  const auto& rows = GameHost::LobbyRuler->LevelInvent->ItemDic;
  Play("tap Desk/Invent");
  EXPECT_TRUE(Shows("NoInventMask"));
  EXPECT_EQ(rows.At(eInvent::AddUpgradeChance)->Host()->SiblingIndex(), 0);
  EXPECT_EQ(rows.At(eInvent::WreckBreakGoldChance)->Host()->SiblingIndex(), 6);

  // Their weights are 100 and 50.
  const eInvent left[] = {eInvent::OfflineGold, eInvent::ReduceUnionCost};
  // Types at 100 are finished and drop out of the draw. The two left at 99 need one pick each, so
  // two picks complete the set.
  for (const auto type : engine::EnumValues<eInvent>()) {
    U::InventLevel.At(type).Level = std::ranges::count(left, type) ? 99 : 100;
  }
  U::Candy.SetValue(200);
  // The chances are taken among the unfinished only: 100 / 150 is 66.7% and 50 / 150 is 33.3%.
  EXPECT_EQ(rows.At(left[0])->Cost->GetText(), "66.7%");
  EXPECT_EQ(rows.At(left[1])->Cost->GetText(), "33.3%");

  Play("tap Desk/Invent");
  // The draw is random, so the level that reached 100 tells which type came first. The second pick
  // can then only be the other one.
  const bool isInOrder = U::InventLevel.At(left[0]).Level == 100;
  const auto first = rows.At(left[isInOrder ? 0 : 1]), second = rows.At(left[isInOrder ? 1 : 0]);
  EXPECT_TRUE(first->PickedFXObj->ActiveSelf());
  Play("wait 1\n tap Desk/Invent");
  EXPECT_FALSE(first->PickedFXObj->ActiveSelf());
  // The newest pick moves to the top and pushes the earlier one down to second place.
  EXPECT_EQ(second->Host()->SiblingIndex(), 0);
  EXPECT_EQ(first->Host()->SiblingIndex(), 1);
  EXPECT_EQ(second->Level->GetText(), "MAX");
  EXPECT_EQ(second->Cost->GetText(), "-%");
  EXPECT_TRUE(Shows("Desk/AllComplete"));
  EXPECT_EQ(U::Candy.Value(), 0);
}

// Each pick seeds the generator from the clock, whose readings lie close together.
TEST_F(UpgradeScreen, PicksInQuickSuccessionFollowTheWeights) {
  Open({});
  constexpr int kPicks = 20000;
  std::map<eInvent, int> counts;
  for (int i = 0; i < kPicks; ++i) {
    // A quarter of a second between picks gives each one a new clock reading that is still close
    // to the last.
    engine::Clock::Skip(TimeSpan::FromSeconds(0.25));
    ++counts[UILevelInvent::SelectRandomInventItem({}).value()];
  }
  const float sum = GameDB->GetChanceSumInventItem({});
  for (const auto& [type, weight] : GameDB->InventPickBasePercentDic) {
    // With 20000 picks the standard error of a share is at most sqrt(0.25 / 20000), about 0.0035,
    // so the tolerance is at least two of them. A type that was never picked counts as 0 and
    // fails.
    EXPECT_NEAR(counts[type] / float{kPicks}, weight / sum, 0.007) << engine::EnumName(type);
  }
}

}  // namespace

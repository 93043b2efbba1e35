// Wallets, records, cool times and requests. Prices are asked of the tables, so tuning breaks nothing here.
#include <gmock/gmock.h>

#include "support/GameDataTest.h"

using engine::Clock;
using testing::ElementsAre;
using U = UserProperty;
using Player = NewPlayerTest;

// Amounts are rounded to whole numbers, halves to the even one: 10.5 becomes 10 and 11.5 becomes
// 12, a change of 2. Setting NaN, taking more than there is and taking a negative amount change
// nothing and announce nothing, while taking 0 succeeds and is announced as 0.
TEST(Wallets, AnnounceEachChangeAndRefuseWhatTheyCannotCover) {
  PropertyIODouble gold;
  std::vector<double> changes;
  gold.OnChange().Subscribe([&](double change) { changes.push_back(change); });

  gold.SetValue(10.5);
  gold.SetValue(11.5);
  gold.SetValue(std::nan(""));
  EXPECT_FALSE(gold.TakeOut(13));
  EXPECT_FALSE(gold.TakeOut(-1));
  EXPECT_EQ(gold.GetRatio(48), 0.25f);
  EXPECT_TRUE(gold.TakeOut(12));
  EXPECT_TRUE(gold.TakeOut(0));
  EXPECT_THAT(changes, ElementsAre(10, 2, -12, 0));
}

TEST(Wallets, StopAtTheirCap) {
  PropertyIO meat;
  // The second addition would already pass the largest 64-bit integer, about 9.2234e18, so the cap
  // has to be applied without the sum wrapping round.
  for (int i = 0; i < 3; ++i) meat.Add(5'000'000'000'000'000'000);
  EXPECT_EQ(meat.Value(), 9'223'300'000'000'000'000);
}

TEST_F(Player, EquipmentIsComparedByGradeThenLevel) {
  auto item = [](int id, int level) { return std::make_shared<EquipData>(id, level, 1); };
  // The ids of worn and rare differ only in the third digit, and that outweighs 30 levels against
  // 1. The pointers are compared, not the contents, so the twin check shows that a tie goes to the
  // first argument.
  auto worn = item(1930101, 30), rare = item(1940101, 1), twin = item(1940101, 1), grown = item(1940101, 2);
  EXPECT_EQ(EquipData::GetBetterItem(worn, rare), rare);
  EXPECT_EQ(EquipData::GetBetterItem(rare, grown), grown);
  EXPECT_EQ(EquipData::GetBetterItem(twin, rare), twin);
  EXPECT_TRUE(EquipData::IsSameKind(*worn, *rare));
  EXPECT_FALSE(EquipData::IsSameKind(*worn, *item(1930102, 1)));
  EXPECT_FALSE(EquipData::IsSameKind(*worn, *item(1930201, 1)));
}

TEST_F(Player, EveryHundredthStageHasABoss) {
  using enum eStageType;
  for (auto [stage, type] :
       {std::pair{100, SubBossStage}, {200, MainBossStage}, {300, SubBossStage}, {1999, NormalStage}}) {
    U::CurrentStage = stage;
    EXPECT_EQ(U::CurStageType(), type) << stage;
  }
  U::CurrentStage = 600;
  // On a boss stage this gives the stage itself, not an earlier one.
  EXPECT_EQ(U::GetCurStageBeforeBossClearInfo()->Stage, 600);
}

TEST_F(Player, TheCreatorFillsWithTimeAwayAndDrainsWithAClockSetBack) {
  db.LobbyStatusDic.Set(eLobbyStatus::CreatorTime, 1);  // ten seconds a beast
  db.LobbyStatusDic.Set(eLobbyStatus::CreatorMaxCount, 9);
  // Each row starts from 3 beasts. 25 seconds are 2.5 beasts, rounded to the even 2, and 35
  // seconds are 3.5, rounded to 4, hence 5 and 7. 3e10 seconds would make 3e9 beasts, more than a
  // 32-bit int holds, and still must stop at 9. Going back 500 seconds stops at 0.
  for (auto [seconds, stack] : {std::pair{25.0, 5}, {35, 7}, {3e10, 9}, {-10, 2}, {-500, 0}}) {
    U::CreatorStack = 3;
    U::LastSavedTime = Clock::UtcNow() - TimeSpan::FromSeconds(seconds);
    U::AddBeastStackForSleepTime();
    EXPECT_EQ(U::CreatorStack, stack) << seconds;
  }
}

TEST_F(Player, ACoolTimeFollowsTheCalendarButNeverOutgrowsItsSpan) {
  EXPECT_FALSE(U::IsUnderCoolTime(eCoolTime::ADCandy));
  U::SetStartCoolTime(eCoolTime::ADCandy, true);
  EXPECT_TRUE(engine::Store::Has(U::SAVE_KEY));
  Clock::Skip(TimeSpan::FromMinutes(4));
  // Despite its name, the rate is the part that has passed: 4 of 10 minutes.
  EXPECT_FLOAT_EQ(U::GetRemainCoolTimeRate(eCoolTime::ADCandy), 0.4f);

  // The clock now stands 56 minutes before the start, yet no more than the full ten may remain.
  // The start has to follow the clock back: ten minutes later it would otherwise still lie 46
  // minutes ahead and the cool time would not end.
  Clock::Skip(TimeSpan::FromHours(-1));
  EXPECT_EQ(U::GetRemainCoolTime(eCoolTime::ADCandy).TotalMinutes(), 10);
  Clock::Skip(TimeSpan::FromMinutes(10));
  EXPECT_FALSE(U::IsUnderCoolTime(eCoolTime::ADCandy));

  U::SetStartCoolTime(eCoolTime::ADSpeedBuff, false);
  EXPECT_EQ(Clock::TimeScale, 1.5f);

  U::InventLevel.At(eInvent::ReduceSupportSkillCooltimeA).Level = 1;
  // A factor of 0.2 takes a fifth away, and 144 seconds are four fifths of 180.
  db.InventionDic.At(eInvent::ReduceSupportSkillCooltimeA).Value.At(1).Factor = 0.2f;
  U::SetStartCoolTime(eCoolTime::BattleAssistA, false);
  EXPECT_EQ(U::GetRemainCoolTime(eCoolTime::BattleAssistA).TotalSeconds(), 144);
}

TEST_F(Player, ASpeciesAndItsMutantShareOneLevel) {
  // The price is asked for the species and paid for its mutant. It covers one level exactly, so
  // the species' own request then fails for lack of gold.
  U::Gold.SetValue(db.GetBeastLevelUpCost(1000010));
  EXPECT_TRUE(U::RequestBeastLevelUp(1000011));
  EXPECT_EQ(U::Gold.Value(), 0);
  EXPECT_FALSE(U::RequestBeastLevelUp(1000010));

  EXPECT_TRUE(U::SetBeastDiscovery(1000011));
  EXPECT_TRUE(U::SetBeastDiscovery(1000031));
  EXPECT_FALSE(U::SetBeastDiscovery(1000031));
  EXPECT_EQ(U::BeastLevel.At(1000011), 2);
  // The first pair counts once with its level 2 and the second with its level 1. Discovering the
  // mutant does not reset the level already bought.
  EXPECT_EQ(U::GetSumBeastLevel(), 2 + 1);
  EXPECT_EQ(U::GetQuestKnownMutantCount(), 2);
  EXPECT_EQ(U::BeastKnownMaxID, 1000031);
}

TEST_F(Player, AnUpgradeTakesItsPriceFromItsOwnWallet) {
  // Prices are read before any request, because a purchase raises the level they depend on. Each
  // wallet holds the exact sum, so a price taken from the wrong one would be refused or leave
  // something over.
  U::Gold.SetValue(db.GetBattleItemLevelUpCost(eBattleItem::GoldSupportPowerC));
  U::Candy.SetValue(db.GetBattleItemLevelUpCost(eBattleItem::CandyPower) +
                    db.GetLobbyStatusLevelUpCost(eLobbyStatus::Space));
  const int space = db.LobbySpace();

  EXPECT_TRUE(U::RequestBattleLevelUp(eBattleItem::GoldSupportPowerC));
  EXPECT_TRUE(U::RequestBattleLevelUp(eBattleItem::CandyPower));
  EXPECT_GT(db.BattleStatusDic.At(eBattleStatus::Power), 0);
  EXPECT_TRUE(U::RequestCreateLevelUp(eLobbyStatus::Space));
  EXPECT_GT(db.LobbySpace(), space);
  EXPECT_EQ(U::Gold.Value(), 0);
  EXPECT_EQ(U::Candy.Value(), 0);
}

TEST_F(Player, ARequestWithoutMoneyOrAtItsMaximumChangesNothing) {
  // Comparing the whole save object catches a refused request that still changed a wallet, level
  // or counter.
  auto expectRefusals = [] {
    const Json before = U::GetSaveObject();
    EXPECT_FALSE(U::RequestBeastLevelUp(1000010));
    EXPECT_FALSE(U::RequestCreateLevelUp(eLobbyStatus::Space));
    EXPECT_FALSE(U::RequestBattleLevelUp(eBattleItem::GoldPower));
    EXPECT_FALSE(U::RequestBattleLevelUp(eBattleItem::CandyPower));
    EXPECT_FALSE(U::RequestBattleLevelUp(static_cast<eBattleItem>(13)));
    EXPECT_FALSE(U::RequestEquipInvenSlotUnlock());
    EXPECT_FALSE(U::RequestInventPickUp());
    EXPECT_EQ(U::GetSaveObject(), before);
  };
  U::Gold.SetValue(0);
  // These stay outside expectRefusals because a full wallet would let them succeed in its second
  // run.
  EXPECT_FALSE(U::RequestShopBuyMeatEgg(""));
  EXPECT_FALSE(U::RequestShopBuyMeatGold(""));
  EXPECT_FALSE(U::RequestShopBuySpeedBuff("speedbuff.candy7"));
  expectRefusals();

  U::Gold.SetValue(1e300);
  U::Candy.SetValue(1'000'000'000);
  // Because || stops at the first success, one request is repeated until it is refused before the
  // next gets its turn. The loop ends when all five refuse in a row, so the wallets must be large
  // enough that the refusals come from the maximum and not from the price.
  while (U::RequestBeastLevelUp(1000010) || U::RequestCreateLevelUp(eLobbyStatus::Space) ||
         U::RequestEquipInvenSlotUnlock() || U::RequestBattleLevelUp(eBattleItem::GoldPower) ||
         U::RequestBattleLevelUp(eBattleItem::CandyPower)) {
  }
  // Levels count from 0, so the last row is the count minus one. With nothing left to raise, the
  // pick-up has to be refused too.
  for (const auto& [type, table] : db.InventionDic) U::InventLevel.At(type).Level = table.Value.Count() - 1;
  EXPECT_EQ(U::BeastLevel.At(1000010), 2500);
  EXPECT_EQ(U::LobbyFuncLevel.At(eLobbyStatus::Space), db.LobbySpaceDic.Count() - 1);
  EXPECT_EQ(U::GetInventExceptPickList().size(), 20u);
  expectRefusals();
}

TEST_F(Player, QuestsPayMeatOrCandyUntilTheirLastRow) {
  // Read before the claims, since each claim moves its quest on to the next row.
  const int meat = db.GetQuestLevelValue(eQuest::NewBeast).Reward,
            candy = db.GetQuestLevelValue(eQuest::Stage).Reward;
  U::RequestGetQuestReward(eQuest::NewBeast);
  U::RequestGetQuestReward(eQuest::Stage);
  EXPECT_EQ(U::Meat.Value(), 5 + meat);
  EXPECT_EQ(U::Candy.Value(), candy);

  while (U::RequestGetQuestReward(eQuest::Stage)) {
  }
  // A negative factor marks the row at which a quest has nothing more to claim.
  EXPECT_LT(db.GetQuestLevelValue(eQuest::Stage).Factor, 0);
}

TEST_F(Player, TheMeatTablesBeginAtTheirFirstRowAndRepeatTheirLast) {
  // Refills both wallets and empties the meat on each call, so the result is what this one
  // purchase brought.
  auto meatBought = [](bool (*request)(const std::string&)) {
    U::Gold.SetValue(1e300);
    U::Candy.SetValue(1'000'000);
    U::Meat.SetValue(0);
    request("");
    return U::Meat.Value();
  };
  EXPECT_EQ(meatBought(U::RequestShopBuyMeatEgg), db.MeatEggDic.At(0).MeatAmount);
  EXPECT_EQ(U::Candy.Value(), 1'000'000 - db.MeatEggDic.At(0).Cost);
  EXPECT_EQ(meatBought(U::RequestShopBuyMeatEgg), db.MeatEggDic.At(1).MeatAmount);
  // The two tables number their first rows differently, the egg table from 0 and the gold table
  // from 1.
  EXPECT_EQ(meatBought(U::RequestShopBuyMeatGold), db.MeatGoldDic.At(1).MeatAmount);

  U::BuyGoodsCountMeatEgg = U::BuyGoodsCountMeatGold = 100'000;
  EXPECT_EQ(meatBought(U::RequestShopBuyMeatEgg), std::prev(db.MeatEggDic.end())->second.MeatAmount);
  EXPECT_EQ(meatBought(U::RequestShopBuyMeatGold), std::prev(db.MeatGoldDic.end())->second.MeatAmount);
}

TEST_F(Player, ABoughtSpeedUpExtendsTheRunningOneOrStartsFromNow) {
  U::Candy.SetValue(1'000'000);
  // Two days after the first purchase 5 of its 7 days remain, and 5 + 7 = 12. Forty days later
  // that has long run out, so the next 7 count from now and not from the old end.
  for (auto [daysLater, daysLeft] : {std::pair{0, 7}, {2, 12}, {40, 7}}) {
    Clock::Skip(TimeSpan::FromDays(daysLater));
    U::RequestShopBuySpeedBuff("speedbuff.candy7");
    EXPECT_EQ(U::GetRemainShopSpeedBuffTime().TotalDays(), daysLeft);
  }
  EXPECT_EQ(Clock::TimeScale, 1.5f);
}

TEST_F(Player, OwnedInventionsAreListedOldestFirst) {
  for (eInvent type : {eInvent::AddCriRatio, eInvent::AddAtk, eInvent::OfflineGold}) {
    // Moving the clock on gives each invention a time of its own; with equal times the order would
    // prove nothing.
    Clock::Skip(TimeSpan::FromMinutes(1));
    U::InventLevel.At(type).Level = 1;
    U::InventLevel.At(type).LastLevelUpTime = Clock::UtcNow();
  }
  EXPECT_THAT(U::GetInventListTimeOrder(),
              ElementsAre(eInvent::AddCriRatio, eInvent::AddAtk, eInvent::OfflineGold));
}

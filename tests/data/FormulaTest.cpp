// The rows that these tests read are set here, so that tuning the tables does not touch them.
#include <fstream>
#include <iterator>

#include "data/ProjectileAttr.h"
#include "engine/base/Random.h"
#include "pack/tables/TableSource.h"
#include "support/GameDataTest.h"

namespace {

using engine::Clock;
using engine::Random;

class Formulas : public NewPlayerTest {
 protected:
  static constexpr int kBeast = 1000010;

  // Replaces whole rows, so members not named here fall back to their defaults instead of keeping
  // the table's values.
  Formulas() {
    db.BeastDic.At(kBeast) = {.Role = eBeastRole::Close,
                              .MoveSpeed = 4,
                              .BasePower = 10,
                              .PowerPerLv = 2,
                              .LvUpGoldSeedCost = 7,
                              .MaxStaminaTable = std::vector(2501, 2000.f),
                              .BaseRecover = 0.1f,
                              .CriChance = 0.5f,
                              .LootChance = 0.5f,
                              .UnionCost = 10};
    db.BuildingDic.At(2101300) = {.HPSeed = 2, .GoldSeed = 0.5};
  }

  void Invent(eInvent type, float factor) {
    // Level 1 reads the factor at index 1. The reload is needed because the formulas use status
    // values worked out beforehand.
    UserProperty::InventLevel.At(type).Level = 1;
    db.InventionDic.At(type).Value.At(1).Factor = factor;
    db.ReloadStatusValues();
  }

  void Own(const EquipItemDB& item, int level, int place) {
    // The id follows from the number of items owned, so each call adds a row of its own.
    const int id = 1 + static_cast<int>(UserProperty::EquipList.size());
    db.EquipItemDic.Add(id, item);
    UserProperty::EquipList.push_back(std::make_shared<EquipData>(id, level, place));
  }

  static void Run(eCoolTime type) {
    UserProperty::CoolTimeFinishDic.At(type) = Clock::UtcNow() + TimeSpan::FromMinutes(1);
  }

  static int& Level() { return UserProperty::BeastLevel.At(kBeast); }
};

TEST_F(Formulas, PowerAddsUpgradesAndWhatItsRoleWears) {
  Level() = 0;
  EXPECT_EQ(db.GetBeastRawPower(kBeast), 10);
  Level() = 4;
  // Each level adds more than the one before: 10 + 2 x (1 + 2 + 3 + 4) = 30.
  EXPECT_EQ(db.GetBeastRawPower(kBeast), 30);

  UserProperty::BattleFuncLevel.At(eBattleItem::GoldPower) = 3;
  UserProperty::BattleFuncLevel.At(eBattleItem::CandyPower) = 2;
  db.BattleFactorDic.At(3).AddPower = 1;
  db.BattleFactorGemDic.At(2).AddPower = 0.5f;
  Invent(eInvent::AddAtk, 0.25f);
  Own({.Role = eBeastRole::Close, .Power = 0.1f, .PowerPerLv = 0.05f}, 3, 110);
  Own({.Role = eBeastRole::Close, .Power = 9}, 1, 20);
  Own({.Role = eBeastRole::Fly, .Power = 9}, 1, 101);
  Own({.Role = eBeastRole::Close, .Def = 0.5f}, 1, 102);
  // The bonuses are added up before they multiply: 1 + 1 + 0.5 + 0.25 from the invention + 0.25
  // from the first item (0.1 + 3 x 0.05) = 3, times 30. The second item fits the role but its
  // place, 20, does not count as worn, and the third is for another role.
  EXPECT_FLOAT_EQ(db.GetBeastPower(kBeast), 90);
  EXPECT_FLOAT_EQ(db.GetBeastDefense(kBeast), 1.5f);
}

TEST_F(Formulas, LootChanceIsCappedAndCriticalChanceIsNot) {
  db.BattleStatusDic.At(eBattleStatus::GoldLootChance) = db.BattleStatusDic.At(eBattleStatus::CriChance) = 3;
  EXPECT_EQ(db.GetBeastGoldLootChance(kBeast), 1);
  // 0.5 x (1 + 3) = 2. The same sum for loot stops at 1.
  EXPECT_EQ(db.GetBeastCriChance(kBeast), 2);
  EXPECT_FLOAT_EQ(db.GetBeastCriRatio(kBeast), 1.1f);
}

TEST_F(Formulas, StaminaComesBackFasterWithUpgrades) {
  // The two upgrades stand at different levels and so read different rows. Mixing them up would
  // change both results.
  UserProperty::BattleFuncLevel.At(eBattleItem::CandyRecoveryLobby) = 1;
  UserProperty::BattleFuncLevel.At(eBattleItem::CandyRecoveryBattle) = 2;
  db.BattleFactorGemDic.At(1).AddLobbyRecovery = 1;
  db.BattleFactorGemDic.At(2).AddBattleRecovery = 3;
  Invent(eInvent::AddStageRecovery, 2);
  EXPECT_FLOAT_EQ(db.GetBeastLobbyRecovery(kBeast), 25);
  EXPECT_FLOAT_EQ(db.GetBeastBattleRecovery(kBeast), 300);
}

TEST_F(Formulas, LevelCostsRoundAndMergeCostsTruncate) {
  // Level 10 costs 7 x 55 = 385, where 55 is the sum of 1 to 10. At level 25 the sum gives 2275
  // and the cost is 2.5 times that, 5687.5, rounded to 5688.
  for (auto [level, cost] : {std::pair{0, 0}, {1, 7}, {10, 385}, {25, 5688}}) {
    Level() = level;
    EXPECT_EQ(db.GetBeastLevelUpCost(kBeast), cost) << level;
  }
  Invent(eInvent::ReduceBeastLevelUpCost, 0.5f);
  Invent(eInvent::ReduceUnionCost, 0.05f);
  EXPECT_EQ(db.GetBeastLevelUpCost(kBeast), 2844);
  // 10 x 0.95 = 9.5, cut down to 9.
  EXPECT_EQ(db.GetBeastUnionCost(kBeast), 9);
}

TEST_F(Formulas, HitsLootAWreckUntilItIsEmpty) {
  WreckStatus wreck{.RemainGold = 130, .GoldPerDamage = 0.5};
  // Starts as true to show that a hit without a bonus sets it to false.
  bool isBuffed = true;
  // 41 x 0.5 = 20.5, cut down to 20.
  EXPECT_EQ(db.GetBeastHitLootGold(kBeast, {}, wreck, 41, isBuffed), 20);
  EXPECT_FALSE(isBuffed);
  // 20 x 0.5 = 10 gold, and a bonus of 4 adds four times as much again: 50.
  EXPECT_EQ(db.GetBeastHitLootGold(kBeast, 4, wreck, 20, isBuffed), 50);
  EXPECT_TRUE(isBuffed);

  Run(eCoolTime::ADGoldBuff);
  // The damage would pay far more than the wreck still holds, so this hit empties it and the next
  // one gets nothing. The advert's buff does not set the flag.
  EXPECT_EQ(db.GetBeastHitLootGold(kBeast, {}, wreck, 1e6, isBuffed), 135);
  EXPECT_EQ(db.GetBeastHitLootGold(kBeast, {}, wreck, 1e6, isBuffed), 0);
  EXPECT_FALSE(isBuffed);
}

TEST_F(Formulas, GoldStopsAtTheLargestInteger) {
  // Gold that fits, but not twice; then gold that does not fit at all.
  for (const double goldSeed : {5e17, 1e19}) {
    db.BuildingDic.At(2101300).GoldSeed = goldSeed;
    Random::Foretell({0.5f});
    WreckStatus wreck = db.GetRelevantWreckStatus(2101301, 1);
    // The first seed gives 12 x 5e17 = 6e18, which fits below about 9.2e18, but the remaining gold
    // is twice that and does not.
    EXPECT_EQ(wreck.CrackTotalGold, goldSeed < 1e19 ? 6'000'000'000'000'000'000 : INT64_MAX);
    EXPECT_EQ(wreck.RemainGold, INT64_MAX);

    bool isBuffed;
    EXPECT_EQ(db.GetBeastHitLootGold(kBeast, 4, wreck, 100, isBuffed), INT64_MAX);
    EXPECT_EQ(wreck.RemainGold, 0);
    db.BattleStatusDic.At(eBattleStatus::WreckDropGoldRatio) = 2;
    // RemainGold is 0 by now, so the drop is not worked out from it.
    EXPECT_EQ(wreck.DropGold(), INT64_MAX);
  }
}

TEST_F(Formulas, MutantsComeFromLevel120AndTheFirstIsSure) {
  Level() = 120;
  EXPECT_EQ(db.GetMutantChance(kBeast), 0) << "in the tutorial";
  UserProperty::Tutorial = 2000;
  // The tutorial is over and the mutant, kBeast + 1, is not known yet, so the first one is
  // certain.
  EXPECT_EQ(db.GetMutantChance(kBeast), 1);
  Level() = 119;
  EXPECT_EQ(db.GetMutantChance(kBeast), 0);

  Level() = 170;
  UserProperty::BeastKnownDic.At(kBeast + 1) = true;
  Invent(eInvent::AddMutantChance, 0.5f);
  EXPECT_FLOAT_EQ(db.GetMutantChance(kBeast), 0.016f);
  // 0.015 lies just below the chance of 0.016 and makes a mutant. 0.9 and 0.017 lie above it.
  Random::Foretell({0.015f, 0.9f, 0.017f, 0});
  EXPECT_EQ(db.NewbieID(), kBeast + 1);
  EXPECT_EQ(db.NewbieID(), kBeast);

  UserProperty::LobbyFuncLevel.At(eLobbyStatus::CreatorUpgrade) = 3;
  Random::Foretell({0.5f});
  // The upgrade's level has no effect until ActiveCreatorUpgrade is set. Then level 3 moves the id
  // up by three tens, from 1000010 to 1000040.
  EXPECT_EQ(db.NewbieID(), kBeast);
  UserProperty::ActiveCreatorUpgrade = true;
  EXPECT_EQ(db.NewbieID(), 1000040);
}

TEST_F(Formulas, LobbyFunctionsReadTheirOwnLevelsAndPercentages) {
  // Row 0 stands for no upgrade, so its 50 must be ignored: the time stays at 10 and the chance is
  // the invention's 0.01 alone.
  db.CreatorDic.At(0).ReduceTime = db.UpgradeChanceDic.At(0).UpgradeChance = 50;
  Invent(eInvent::AddUpgradeChance, 0.01f);
  EXPECT_EQ(db.CreatorTime(), 10);
  EXPECT_EQ(db.UpgradeChance(), 0.01f);
  EXPECT_EQ(db.SupplyBoxShowChance(), 0.333333f);

  // All numbers differ, so reading a wrong row or column shows at once.
  db.CreatorDic.At(1) = {.StackCount = 11, .StackCountCost = 12, .ReduceTime = 13, .ReduceTimeCost = 14};
  db.CreatorDic.At(2) = {.StackCount = 21, .StackCountCost = 22, .ReduceTime = 25, .ReduceTimeCost = 24};
  db.UpgradeChanceDic.At(1).UpgradeChance = 4;
  UserProperty::LobbyFuncLevel.At(eLobbyStatus::CreatorMaxCount) = 1;
  UserProperty::LobbyFuncLevel.At(eLobbyStatus::CreatorTime) = 2;
  UserProperty::LobbyFuncLevel.At(eLobbyStatus::UnionUpgradeChance) = 1;
  // The rows and levels were changed directly, after the reload inside Invent.
  db.ReloadStatusValues();
  EXPECT_EQ(db.CreatorMaxStack(), 11);
  // The table holds percentages: 10 less 25% is 7.5, and below it 4% and the invention's 0.01 make
  // 0.05.
  EXPECT_FLOAT_EQ(db.CreatorTime(), 7.5f);
  EXPECT_FLOAT_EQ(db.UpgradeChance(), 0.05f);
  EXPECT_EQ(db.GetLobbyStatusLevelUpCost(eLobbyStatus::CreatorMaxCount), 12);
  EXPECT_EQ(db.GetLobbyStatusLevelUpCost(eLobbyStatus::CreatorTime), 24);

  EXPECT_FALSE(db.IsLobbyStatusMaxLevel(eLobbyStatus::OverClock));
  EXPECT_TRUE(db.IsLobbyStatusMaxLevel(eLobbyStatus::MutantChance));
  // OverClock is not at its highest level and still has no real price, so asking for the highest
  // level does not tell whether it can be bought.
  EXPECT_EQ(db.GetLobbyStatusLevelUpCost(eLobbyStatus::OverClock), INT32_MAX);
}

TEST_F(Formulas, SpeedUpsAddUpAndOnlyAChangeEndsAPause) {
  UserProperty::MaxClearStage = 99;
  db.IsActiveSupplyBoxSpeedUp = true;
  db.RemainActiveSupplyBoxSpeedUpConut = db.GetSupplyBoxSpeedUpStageCount();
  db.SetGameSpeedBuff(false);
  EXPECT_FLOAT_EQ(Clock::TimeScale, 1.4f);

  UserProperty::MaxClearStage = 100;
  UserProperty::ShopSpeedBuffFinishTime = Clock::UtcNow() + TimeSpan::FromDays(1);
  Run(eCoolTime::ADSpeedBuff);
  db.SetGameSpeedBuff(false);
  // The buffs are added, not multiplied: 1 + 0.4 from the box + 1.5 from the others.
  EXPECT_FLOAT_EQ(Clock::TimeScale, 2.9f);

  // A scale close to zero stands for a pause. Setting an unchanged speed must leave it alone,
  // while passing true sets the speed regardless.
  Clock::TimeScale = 1e-10f;
  for (int stage = 0; stage < 4; ++stage) db.UpdateSupplyBoxSpeedUpRemainStageCount();
  db.SetGameSpeedBuff(false);
  EXPECT_EQ(Clock::TimeScale, 1e-10f);
  db.SetGameSpeedBuff(true);
  EXPECT_FLOAT_EQ(Clock::TimeScale, 2.9f);

  // The fifth stage uses up the box. The speed has then changed, so even false applies it: 2.9 -
  // 0.4 = 2.5.
  db.UpdateSupplyBoxSpeedUpRemainStageCount();
  db.SetGameSpeedBuff(false);
  EXPECT_FLOAT_EQ(Clock::TimeScale, 2.5f);
}

TEST_F(Formulas, WrecksGrowWithTheStageAndBossesAreADozenOfThem) {
  // One draw for each of the next four statuses. A draw of 0 gives the upper end of the spread and
  // 1 the lower.
  Random::Foretell({0.5f, 0, 1, 0.5f});
  const WreckStatus first = db.GetRelevantWreckStatus(2101309, 1);
  EXPECT_EQ(std::tuple(first.ID, first.MaxHP, first.CrackTotalGold, first.RemainGold),
            std::tuple(2101309, 12, 6, 12));
  // 2 x 10^14.4, and 15% either way.
  EXPECT_NEAR(db.GetRelevantWreckStatus(2101301, 1000).MaxHP, 5.77734e14, 1e10);
  const WreckStatus weakest = db.GetRelevantWreckStatus(2101301, 1000);
  EXPECT_NEAR(weakest.MaxHP, 4.27021e14, 1e10);
  EXPECT_FLOAT_EQ(weakest.Def, 2);

  const WreckStatus boss = db.GetRelevantBossStatus(4101302, 1);
  // 144 is 12 times the 12 hit points of the wreck at the same stage.
  EXPECT_EQ(std::tuple(boss.ID, boss.MaxHP, boss.CrackTotalGold, boss.RemainGold),
            std::tuple(4101302, 144, 2, 2));
  for (auto [stage, factor] : {std::pair{1800, 13}, {1900, 12}, {2000, 14}}) {
    // The macro's two arguments may be evaluated in either order, so both draws are the same.
    Random::Foretell({0.5f, 0.5f});
    EXPECT_FLOAT_EQ(db.GetRelevantBossStatus(4101301, stage).MaxHP,
                    factor * db.GetRelevantWreckStatus(2101301, stage).MaxHP);
  }
}

// The tables are tuned against a copy of a building's hit points, which must stay the game's own.
TEST_F(Formulas, TheTablesCopyOfWreckHitPointsIsTheGamesFormula) {
  std::ifstream file(GAME_ASSETS_DIR "/tables/curves.txt");
  const pack::Curves curves =
      pack::ReadCurves({"curves.txt", std::string(std::istreambuf_iterator<char>(file), {})});
  const auto copied = [&](int64_t stage) {
    // The lookup for other names finds nothing, so the formula can rest on the curves file alone.
    return curves.Evaluate(pack::Formula::Parse(fmt::format("WreckHP({})", stage)),
                           [](const std::string&) { return std::optional<double>(); });
  };

  // With a seed of 1 the hit points are the bare curve, which is what the copy holds.
  db.BuildingDic.At(2101300).HPSeed = 1;
  // Goes up to 1000 from both sides and on to 2000, so that a copy which is right in one stretch
  // alone does not pass.
  for (const int64_t stage : {1, 2, 99, 500, 999, 1000, 1999, 2000}) {
    Random::Foretell({0.5f});  // the middle of the spread
    // Compares the ratio, since the values span many orders of magnitude and no fixed difference
    // would suit them all.
    EXPECT_NEAR(db.GetRelevantWreckStatus(2101301, stage).MaxHP / copied(stage), 1, 1e-5) << stage;
  }
}

TEST_F(Formulas, TroopsGrowFiercerInSteps) {
  // Stage 100 more than doubles the damage of stage 99, a step that a smooth curve would miss.
  for (auto [stage, dps] : {std::pair{99, 23.566},
                            {100, 53.810},
                            {200, 140.822},
                            {300, 335.098},
                            {1000, 1488.030},
                            {1200, 1939.004},
                            {2000, 3840.492}}) {
    EXPECT_NEAR(db.GetRelevantTroopTotalDPS(stage), dps, 0.002) << stage;
  }
  for (auto [stage, front, behind] : {std::tuple{11, 2, 1}, {15, 12, 3}, {20, 24, 6}}) {
    EXPECT_EQ(db.GetRelevantTroopCount(stage, eSpawnArea::FrontTroop), front);
    EXPECT_EQ(db.GetRelevantTroopCount(stage, eSpawnArea::BehindTroop), behind);
  }
  EXPECT_FLOAT_EQ(db.GetDamageByDPS(30, 3, 2), 22);

  UserProperty::CurrentStage = 2000;
  // A twentieth of the 3840.492 expected for stage 2000 above. These functions take the stage from
  // UserProperty, so it has to be set first.
  EXPECT_NEAR(db.GetParkingTowerBossPower(), 192.025, 0.001);
  EXPECT_NEAR(db.GetBossPower(), 244.831, 0.001);
  UserProperty::CurrentStage = 100;
  EXPECT_EQ(db.GetTroopBreakGold(), 3981);
}

TEST_F(Formulas, ShotsStartFromTheirKindsRow) {
  EXPECT_EQ(db.GetProjectileAttrByBeastID(1000030)->Force, 26) << "a flyer";
  EXPECT_EQ(db.GetProjectileAttrByBeastID(1000321)->AffectCount, 3) << "a god";
  // Even None yields a row that can be read, one without force.
  EXPECT_EQ(db.GetProjectileAttr(eProjectileType::None)->Force, 0);
  db.BattleStatusDic.At(eBattleStatus::AddSupportPowerB) = 2;
  EXPECT_EQ(db.GetProjectileAttr(eProjectileType::SupportFire_Healer)->AffectAmount, 60);
}

TEST_F(Formulas, RefusedAdvertsSweetenTheBox) {
  // With a draw of 0 each refusal adds 9: 51 + 16 x 9 = 195, and 17 would make 204 but stops at
  // 200. With a draw of 1 each adds 19: 65 + 2 x 19 = 103.
  for (auto [refusals, draw, candy] :
       {std::tuple{0, 0.f, 51}, {0, 1, 65}, {2, 1, 103}, {16, 0, 195}, {17, 0, 200}}) {
    db.SupplyBoxADCancelCount = refusals;
    Random::Foretell({draw, draw});
    EXPECT_EQ(db.GetSupplyBoxADCandy(), candy);
  }
}

TEST_F(Formulas, InventionsShortenWaitsAndCandySkipsThem) {
  Invent(eInvent::ReduceSupportSkillCooltimeA, 0.2f);
  Invent(eInvent::ReduceCookTIme, 0.25f);
  // 180 seconds less 20%. B has an invention of its own and keeps its 300.
  EXPECT_EQ(db.GetBattleSupportFireCoolTime(eCoolTime::BattleAssistA).TotalSeconds(), 144);
  EXPECT_EQ(db.GetBattleSupportFireCoolTime(eCoolTime::BattleAssistB).TotalSeconds(), 300);
  EXPECT_EQ(db.CookTime(10).TotalSeconds(), 450);
  // Ten candies a minute, with halves rounded to the even minute: 2.5 counts as 2 and 3.5 as 4.
  // Long waits are cheaper, as 45 minutes cost 300 and not 450.
  for (auto [minutes, candy] : {std::pair{2.5, 20}, {3.5, 40}, {45, 300}}) {
    EXPECT_EQ(db.GetCandyForCookTime(TimeSpan::FromMinutes(minutes)), candy);
  }
}

TEST_F(Formulas, InventionProgressShowsFromTheFirstLevel) {
  db.InventAllMaxLevel = 2000;
  EXPECT_EQ(db.GetInventProgress(), 0);
  Invent(eInvent::AddAtk, 1);
  // One level of 2000 is 0.0005, but the progress is given as 0.001, so the first level does not
  // show as nothing.
  EXPECT_EQ(db.GetInventProgress(), 0.001f);
  // The listed inventions are left out of the sum, here with their weights of 100 and 20.
  EXPECT_EQ(db.GetChanceSumInventItem({eInvent::AddAtk, eInvent::AddMutantChance}), 1420 - 100 - 20);
  EXPECT_FALSE(db.IsAllInventFinished());

  // The tables begin at level 0, so the highest level is one less than the count.
  for (const auto& [type, table] : db.InventionDic)
    UserProperty::InventLevel.At(type).Level = table.Value.Count() - 1;
  EXPECT_TRUE(db.IsAllInventFinished());
}

TEST_F(Formulas, TimeAwayPaysForThreeDaysAtMostAndMeatKeepsItsLastPrice) {
  UserProperty::BeastGoldPerMinute = 200;
  Invent(eInvent::OfflineGold, 0.5f);
  // 200 x 60 minutes x 1.5 = 18000, and time away pays a twentieth of it.
  EXPECT_EQ(db.GetOfflineGold(60), 900);
  // Ten days count as three: 72 hours at 900 each.
  EXPECT_EQ(db.GetOfflineGold(10 * 24 * 60), 64800);

  db.MeatGoldDic = {{1, {.Cost = 10}}, {2, {.Cost = 20}}};
  EXPECT_EQ(db.GetShopMeatGoldCost(), 10);
  UserProperty::BuyGoodsCountMeatGold = 50;
  // Fifty purchases are far past the two rows, so the last row's price goes on.
  EXPECT_EQ(db.GetShopMeatGoldCost(), 20);
}

}  // namespace

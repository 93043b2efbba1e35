// What the rest of the game takes for granted in the tables, however they are tuned.
#include "engine/base/Random.h"
#include "support/GameDataTest.h"

namespace {

using ShippedTables = NewPlayerTest;

// Checks that the keys run upwards from first without a gap, so that a counter going up by one
// finds a row each time until the end. Keys 1, 2, 4 would fail at the third row.
template <class Table>
void ExpectKeysFrom(int first, const Table& table) {
  EXPECT_GT(table.Count(), 1);
  for (const auto& [key, row] : table) EXPECT_EQ(key, first++);
}

TEST_F(ShippedTables, TheTutorialCanBePaidFor) {
  EXPECT_LE(db.BeastDic.At(1000010).UnionableStage, 1);
  EXPECT_LE(db.GetBeastUnionCost(1000010), 5);
  EXPECT_LE(db.BeastDic.At(1000020).LvUpGoldSeedCost, 12);
  EXPECT_GE(db.CreatorMaxStack(), 3);
}

TEST_F(ShippedTables, EveryBeastIsCompleteAndBeatsTheGradeBefore) {
  // Compares the whole key lists, so a beast without a skill fails as much as a skill without a
  // beast.
  EXPECT_EQ(db.BeastKeyIDList, db.SkillDic.Keys());
  for (const auto& [id, beast] : db.BeastDic) {
    SCOPED_TRACE(id);
    // The grade is written in the ID: 1000021 % 1000 is 21, and 21 / 10 is 2.
    EXPECT_EQ(beast.Grade, id % 1000 / 10);
    // A single zero among the factors makes the product zero.
    EXPECT_GT(beast.BaseRecover * beast.CriChance * beast.LootChance * beast.PowerPerLv, 0);
    // Dropping the last digit gives the key of the beast's group: 1000021 becomes 1000020.
    EXPECT_TRUE(db.MutantChangeDic.Contains(id / 10 * 10));
    if (id < GameData::MaxUnionalbleBeast) EXPECT_LT(beast.UnionableStage, GameHost::MAX_OPEN_STAGE_NUMBER);
    // Ten less is the same last digit one grade lower, 1000011 for 1000021. Grade 1 has nothing
    // below it.
    if (beast.Grade > 1) EXPECT_GT(beast.BasePower, db.BeastDic.At(id - 10).BasePower);
  }
}

TEST_F(ShippedTables, EveryItemHasAStatAndItsTwinAGradeUp) {
  EXPECT_EQ(db.EquipItemDic.Count(), 160);
  EXPECT_EQ(db.EquipItemDic.At(1910101).LootableStage, 0);
  for (const auto& [id, item] : db.EquipItemDic) {
    SCOPED_TRACE(id);
    EXPECT_EQ(item.GetStatNameID(), 1900000 + 10 * EquipData::GetKind(id));
    EXPECT_GE(item.DropChance, 1);
    // Adding 10000 raises the grade and keeps the kind, so 1910101 leads to 1920101. The highest
    // grade has no such twin.
    if (EquipData::GetGrade(id) < EquipData::kMaxGrade)
      EXPECT_EQ(db.EquipItemDic.At(id + 10000).Role, item.Role);
  }
}

TEST_F(ShippedTables, EveryThemeHasItsWrecksAndTheirGoldFits) {
  for (int theme = 1; theme <= 10; ++theme) {
    for (const int kind : {2100001, 2200001}) {
      for (const int region : {100, 200, 300, 400}) {
        // Fixes the random draw, so that each wreck gives the same gold on every run.
        engine::Random::Foretell({0});
        // The theme's digit wraps at ten: theme 3 in region 200 gives 2103201, and theme 10 in
        // region 100 gives 2100101. The stage is 200 for each theme, up to 2000.
        EXPECT_LT(db.GetRelevantWreckStatus(kind + theme % 10 * 1000 + region, 200 * theme).RemainGold,
                  INT64_MAX);
      }
    }
  }
}

TEST_F(ShippedTables, EveryLevelOfAnUpgradeCostsSomethingAndChangesSomething) {
  for (const eBattleItem item : engine::EnumValues<eBattleItem>()) {
    // level is a reference to the player's own level. Raising it is what moves the loop on,
    // because the maximum and the cost are looked up from that state and take just the item.
    for (int& level = UserProperty::BattleFuncLevel.At(item); !db.IsBattleItemMaxLevel(item); ++level) {
      ASSERT_GT(db.GetBattleItemLevelUpCost(item), 0);
      ASSERT_GT(db.GetBattleItemRawValue(item, level + 1), db.GetBattleItemRawValue(item, level))
          << engine::EnumName(item) << " " << level;
    }
  }
  // Steps through the enum by value, so it covers what is declared from Space up to, but not
  // including, CreatorUpgrade.
  for (auto type = eLobbyStatus::Space; type < eLobbyStatus::CreatorUpgrade;
       type = eLobbyStatus(int(type) + 1)) {
    for (int& level = UserProperty::LobbyFuncLevel.At(type); !db.IsLobbyStatusMaxLevel(type); ++level) {
      ASSERT_GT(db.GetLobbyStatusLevelUpCost(type), 0);
      // Asks for a difference and not for a rise, because a better level may also mean a smaller
      // value.
      ASSERT_NE(db.GetLobbyStatusRawValue(type, level + 1), db.GetLobbyStatusRawValue(type, level))
          << engine::EnumName(type) << " " << level;
    }
  }
  for (const auto& [level, row] : db.CreatorUpgradeDic) EXPECT_EQ(row.BeastID, level);
}

TEST_F(ShippedTables, CountersFindARowAtEveryStep) {
  ExpectKeysFrom(1, db.AccountDic);
  ExpectKeysFrom(1, db.MeatGoldDic);
  ExpectKeysFrom(0, db.MeatEggDic);
  ExpectKeysFrom(0, db.InventionDic.At(eInvent::AddAtk).Value);
  EXPECT_EQ(db.AccountDic.Count(), 999);
  for (const auto& [level, row] : db.AccountDic) EXPECT_GT(row.EXP, 0) << level;
}

TEST_F(ShippedTables, EveryQuestRisesToAnEnd) {
  for (const auto& [type, quest] : db.QuestDic) {
    SCOPED_TRACE(engine::EnumName(type));
    int lastGoal = 0;
    // A row with a negative factor marks the end of a quest. Each goal before it must be higher
    // than the last, beginning above 0.
    for (int level = 0; quest.Value.At(level).Factor >= 0; ++level) {
      EXPECT_GT(quest.Value.At(level).Factor, lastGoal);
      EXPECT_GT(quest.Value.At(level).Reward, 0);
      lastGoal = quest.Value.At(level).Factor;
    }
  }
}

}  // namespace

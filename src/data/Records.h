// The records that GameData holds: one kind for each data table, and a few made from scene templates.
//
// In a level table, the row of level L holds the totals at L and the price of going on to L + 1.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/eBeastRole.h"
#include "data/eLang.h"
#include "data/eMapType.h"
#include "data/eShopGoods.h"
#include "data/eSkillType.h"
#include "data/eStat.h"
#include "data/eTroopRole.h"
#include "engine/base/Dictionary.h"
#include "engine/scene/Ref.h"

struct BuildingStatusDB {
  float HPSeed = 0;
  double GoldSeed = 0;  // gold for a point of damage
  float LibKillRate = 0;
};

struct BeastStatusDB {
  eBeastRole Role = eBeastRole::Tank;
  int Grade = 0;
  int UnionableStage = 0;  // the cleared stage from which two of these may merge
  float MoveSpeed = 0;
  float BasePower = 0;
  float PowerPerLv = 0;
  int64_t LvUpGoldSeedCost = 0;
  float StaminaPerLv = 0;
  std::vector<float> MaxStaminaTable;  // by level, up to GameData::BeastMaxLevel
  float BaseRecover = 0;
  float AfterAttack = 0;  // seconds
  float CriChance = 0;
  float LootChance = 0;
  int UnionCost = 0;         // meat
  int FirstUnionReward = 0;  // candy
  int LvRewardSeed = 0;
  Ref<Object> BattleTemplate;

  // T, C, L or F, in either case. Anything else changes nothing.
  void SetRole(std::string_view letter);
};

struct MutantDB {
  int Cost = 0;
};

// An item improves one stat: the first whose base is above 0.
struct EquipItemDB {
  eBeastRole Role = eBeastRole::Tank;
  int64_t LootableStage = 0;
  float DropChance = 0;  // a weight
  float Power = 0, PowerPerLv = 0;
  float Def = 0, DefPerLv = 0;
  float MoveSpeed = 0, MoveSpeedPerLv = 0;
  float Recovery = 0, RecoveryPerLv = 0;
  float LootChance = 0, LootChancePerLv = 0;
  float LootRatio = 0, LootRatioPerLv = 0;
  float CriChance = 0, CriChancePerLv = 0;
  float CriRatio = 0, CriRatioPerLv = 0;
  int SellMeatBasis = 0;
  int SellMeatPerLv = 0;

  void SetRole(std::string_view letter);
  // 0 for an item without a stat.
  int GetStatNameID() const;
  float GetStatValue(int level, eStat& stat) const;
};

struct BattleFactorDB {
  float AddPower = 0;
  float AddCriticalRatio = 0;
  float AddGoldLootRatio = 0;
  float AddLobbyRecovery = 0;
  float AddBattleRecovery = 0;
  float AddSupportPowerA = 0;
  float AddSupportPowerB = 0;
  float AddSupportPowerC = 0;
  double Cost = 0;
};

struct CriChanceDB {
  float AddChance = 0;
  double Cost = 0;
};

struct CreatorTableDB {
  int StackCount = 0;
  int StackCountCost = 0;
  float ReduceTime = 0;  // percent
  int ReduceTimeCost = 0;
};

struct CreatorAutoDB {
  float AutoUnionTime = 0;
  float AutoCreateTime = 0;
  int Cost = 0;
};

struct LobbySpaceDB {
  int MaxCount = 0;
  int Cost = 0;
};

struct CreatorUpgradeDB {
  int BeastID = 0;  // not an id, but the grades above the first beast
  float Chance = 0;
  int Cost = 0;
};

struct UpgradeChanceDB {
  float UpgradeChance = 0;  // percent
  int Cost = 0;
};

struct AccountDB {
  double EXP = 0;
  int CandyReward = 0;
  int MeatReward = 0;
};

struct MeatGoldDB {
  int MeatAmount = 0;
  double Cost = 0;
};

struct MeatEggDB {
  int64_t MeatAmount = 0;
  int Cost = 0;
};

struct ShopDB {
  eShopGoods Type = eShopGoods::IAP;
  int GoodsStringID = 0;
  int CandyCount = 0;
  double GoldCount = 0;
  int MeatCount = 0;
  int Time = 0;  // days
  int BonusCount = 0;
  int Price = 0;
};

struct QuestValueDB {
  int Factor = 0;  // the goal; negative when the quest is over
  int Reward = 0;
};

struct QuestDB {
  Dictionary<int, QuestValueDB> Value;  // by level
};

struct InventionLvDB {
  float Factor = 0;
};

struct InventionDB {
  Dictionary<int, InventionLvDB> Value;  // by level
};

struct LocalizeDB {
  Dictionary<eLang, std::string> Word;
};

struct MapDB {
  eMapType Type = eMapType::AnyWhere;
  Ref<Object> Template;
};

// Start-up copies it from the troop template's TroopPredefinedData.
struct TroopDB {
  Ref<Object> Template;
  std::vector<eMapType> CoverageRegion;
  eTroopSize Size = eTroopSize::Normal;
  eTroopRole Role = eTroopRole::Ground;
  eTroopFire FireType = eTroopFire::Normal;
  int OneTimeShootCount = 0;

  bool IsSameRole(eTroopRole role) const { return Role == role; }
};

struct SkillDB {
  eSkillType Type = eSkillType::NoSkill;
  float Chance = 0;
  float Value = 0;  // its meaning depends on the type
};

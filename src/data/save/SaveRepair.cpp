/*
 * Corrects the player's state in place after a load, using the current tables as the measure.
 * Lobby and battle levels are fitted to their tables, equipment is filtered and replaced, and boss
 * records are matched to the furthest cleared stage. The tables must be loaded and the save
 * committed first, since the code reads both directly.
 */
#include "data/save/SaveRepair.h"

#include <algorithm>
#include <set>

#include "data/GameData.h"
#include "data/GameHostData.h"
#include "data/UserProperty.h"

namespace save {
namespace {

template <class Row>
int findMaxKey(const Dictionary<int, Row>& table) {
  // Stays at -1 for an empty table.
  int maxKey = -1;
  for (const auto& entry : table) maxKey = std::max(maxKey, entry.first);
  return maxKey;
}

// A level that the table does not know becomes the table's highest.
template <class Type, class Row>
void FitLevels(Dictionary<Type, int>& levels, std::initializer_list<Type> types,
               const Dictionary<int, Row>& table) {
  for (Type type : types) {
    // The reference writes straight into the dictionary. With keys 0 to 30, a saved 35 becomes 30.
    if (int& level = levels.At(type); !table.Contains(level)) level = findMaxKey(table);
  }
}

// The schema reads these levels without a rule, so a level outside its table is caught here. A new
// status needs its own entry, or it goes unchecked.
void VerifyLobbyLevels(const GameData& db) {
  using enum eLobbyStatus;
  auto& levels = UserProperty::LobbyFuncLevel;
  FitLevels(levels, {Space}, db.LobbySpaceDic);
  FitLevels(levels, {CreatorTime, CreatorMaxCount}, db.CreatorDic);
  FitLevels(levels, {AutoCreate, AutoUnion}, db.CreatorAutoDic);
  FitLevels(levels, {UnionUpgradeChance}, db.UpgradeChanceDic);
  FitLevels(levels, {CreatorUpgrade}, db.CreatorUpgradeDic);
}

void VerifyBattleLevels(const GameData& db) {
  using enum eBattleItem;
  auto& levels = UserProperty::BattleFuncLevel;
  FitLevels(levels, {GoldCriChance}, db.CriChanceGoldDic);
  FitLevels(levels, {CandyCriChance}, db.CriChanceGemDic);
  FitLevels(levels, {CandyRecoveryBattle, CandyRecoveryLobby, CandyPower, CandyCriRatio, CandyLootRatio},
            db.BattleFactorGemDic);
  FitLevels(levels,
            {GoldPower, GoldCriRatio, GoldLootRatio, GoldSupportPowerA, GoldSupportPowerB, GoldSupportPowerC},
            db.BattleFactorDic);
}

// Known items claim their places first, and replacements get only what is left. With a known item
// at place 4 and unknown ones at 4 and 5, a single replacement appears, at 5.
void VerifyEquipment(const GameData& db) {
  std::vector<EquipDataPtr> kept;
  std::vector<int> placesOfUnknown;
  std::set<int> taken;
  for (const auto& item : UserProperty::EquipList) {
    if (!db.EquipItemDic.Contains(item->ID)) {
      placesOfUnknown.push_back(item->Place);
    } else if (taken.insert(item->Place).second) {
      if (item->Level > db.EquipItemMaxLevel) item->Level = db.EquipItemMaxLevel;
      kept.push_back(item);
    }
  }

  // An item that has left the game is made up for with a good one.
  for (int place : placesOfUnknown) {
    if (!taken.insert(place).second) continue;
    const int id = db.PickEquipItemOfGrade(EquipData::kFineGrade);
    kept.push_back(std::make_shared<EquipData>(id, 1, place));
    // The replacement counts as looted.
    ++UserProperty::EquipLootCount;
  }
  UserProperty::EquipList = std::move(kept);
}

void verifyBossClearInfo() {
  for (BossClear& boss : UserProperty::BossClearInfos) {
    // Only ever raises the flag. With 50 as the furthest cleared stage, a boss at 50 becomes
    // cleared and one at 60 keeps what was loaded.
    if (boss.Stage <= UserProperty::MaxClearStage) boss.IsClear = true;
  }
}

}  // namespace

void verifyData() {
  const GameData& db = *GameHost::GameDB;
  VerifyLobbyLevels(db);
  VerifyBattleLevels(db);
  VerifyEquipment(db);
  verifyBossClearInfo();
}

}  // namespace save

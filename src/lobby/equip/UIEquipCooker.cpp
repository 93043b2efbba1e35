/*
 * Merges two items into a new record and draws random items from the item table. A cooked result
 * builds on the better of the two items: its id comes from dice rolls, while its level is plain
 * arithmetic on both. The picks by role, grade or stage state a condition, gather the ids that
 * meet it and leave the weighted choice to GameDB. That choice may find nothing, so GetCookedItem
 * checks the id before it uses it.
 */
#include "lobby/equip/UIEquipCooker.h"

#include "core/GameHost.h"
#include "data/EquipPlace.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/base/Random.h"

using namespace engine;
using GameHost::GameDB;

namespace {

constexpr int itemMaxLevel = GameData::EquipItemMaxLevel;

// Scans the whole table. If no row matches, the empty list is still handed on, and the caller has
// to cope with kNoItem.
int PickWhere(std::predicate<int, const EquipItemDB&> auto isCandidate) {
  std::vector<int> candidates;
  for (const auto& [id, row] : GameDB->EquipItemDic) {
    if (isCandidate(id, row)) candidates.push_back(id);
  }
  return UIEquipCooker::randomPickEquipItem(std::move(candidates));
}

// With allowUpgrade a grade of 2 accepts items of grade 2 and 3, without it only those of grade 2.
bool IsOfGrade(int id, int grade, bool allowUpgrade) {
  const int own = EquipData::GetGrade(id);
  return own == grade || (allowUpgrade && own == grade + 1);
}

}  // namespace

// Cooking

float UIEquipCooker::GetCookTime(const EquipDataPtr& a, const EquipDataPtr& b) {
  return EquipData::CookMinutes(a, b);
}

// A pick without candidates, or a raised twin id without a row, falls back to the better item's
// own id. The level gain applies all the same.
EquipDataPtr UIEquipCooker::GetCookedItem(const EquipDataPtr& a, const EquipDataPtr& b) {
  int id = getCookedItemID(a, b);
  if (!GameDB->EquipItemDic.Contains(id)) id = EquipData::GetBetterItem(a, b)->ID;
  return std::make_shared<EquipData>(id, getCookedItemLevel(a, b), equip_place::kCooked);
}

// Twins keep their kind; a mixed dish is a gamble, with better odds of a higher grade.
int UIEquipCooker::getCookedItemID(const EquipDataPtr& a, const EquipDataPtr& b) {
  constexpr float kTwinUpgradeChance = 0.05f, kMixedUpgradeChance = 0.175f;
  constexpr int kOneGrade = 10000;

  const auto better = EquipData::GetBetterItem(a, b);
  if (EquipData::IsSameKind(*a, *b)) {
    const bool rises = better->Grade() < EquipData::kMaxGrade && Random::Value() < kTwinUpgradeChance;
    return rises ? better->ID + kOneGrade : better->ID;
  }

  // The roll only lets the next grade compete, so 17.5% is not the chance of getting it: items of
  // the present grade stay among the candidates.
  const bool allowUpgrade = Random::Value() < kMixedUpgradeChance;
  return a->Role() == b->Role() ? selectRandomEquipItemFromSameRole(a->Role(), better->Grade(), allowUpgrade)
                                : selectRandomEquipItemFromGrade(better->Grade(), allowUpgrade);
}

// Example: the better item has grade 3 and level 5, the other grade 1 and level 8. Dilution is 4 *
// 2 = 8, the bonus is 0 (0.8 cut off) + 8 / 8 = 1, and the result is level 6, subject to the cap.
int UIEquipCooker::getCookedItemLevel(const EquipDataPtr& a, const EquipDataPtr& b) {
  constexpr int kDilutionPerGrade = 4;
  constexpr float kLevelsPerGrade = 0.8f;

  const auto better = EquipData::GetBetterItem(a, b);
  const auto& other = better == a ? b : a;
  // Equal grades give 0 here; the minimum of 1 keeps the division below valid and lets the other
  // item's level count in full.
  const int dilution = std::max(1, kDilutionPerGrade * (better->Grade() - other->Grade()));
  int bonus =
      static_cast<int>(static_cast<float>(other->Grade()) * kLevelsPerGrade) + other->Level / dilution;
  if (other->Level == itemMaxLevel) ++bonus;
  return std::min(better->Level + std::max(bonus, 1), itemMaxLevel);
}

// Picks

int UIEquipCooker::selectRandomEquipItem(int exceptA, int exceptB) {
  // The comparison is strict: an item with LootableStage 5 needs a MaxClearStage of at least 6.
  return PickWhere([=](int id, const EquipItemDB& row) {
    return id != exceptA && id != exceptB && row.LootableStage < UserProperty::MaxClearStage;
  });
}

int UIEquipCooker::GetAllRandomEquipItemIgnoreStage(int minGrade) {
  return GameDB->PickEquipItemOfGrade(minGrade);
}

int UIEquipCooker::GetEquipItemByRole(eBeastRole role) {
  return PickWhere([=](int, const EquipItemDB& row) { return row.Role == role; });
}

int UIEquipCooker::selectRandomEquipItemFromSameRole(eBeastRole role, int grade, bool allowUpgrade) {
  return PickWhere(
      [=](int id, const EquipItemDB& row) { return row.Role == role && IsOfGrade(id, grade, allowUpgrade); });
}

int UIEquipCooker::selectRandomEquipItemFromGrade(int grade, bool allowUpgrade) {
  return PickWhere([=](int id, const EquipItemDB&) { return IsOfGrade(id, grade, allowUpgrade); });
}

int UIEquipCooker::randomPickEquipItem(std::vector<int> candidates) {
  return GameDB->PickEquipItem(std::move(candidates));
}

/*
 * Works out an item's role, kind, place and cooking time from its id, the player's list and the
 * equipment table, which must be parsed before a role is asked for.
 */
#include "data/EquipData.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/GameHostData.h"
#include "data/UserProperty.h"

eBeastRole EquipData::GetRole(int id) { return GameHost::GameDB->EquipItemDic.At(id).Role; }

bool EquipData::IsSameKind(const EquipData& a, const EquipData& b) {
  return GetKind(a.ID) == GetKind(b.ID) && a.Role() == b.Role();
}

EquipDataPtr EquipData::InPlace(int place) {
  const auto found = std::ranges::find(UserProperty::EquipList, place, &EquipData::Place);
  return found == UserProperty::EquipList.end() ? nullptr : *found;
}

float EquipData::CookMinutes(const EquipDataPtr& a, const EquipDataPtr& b) {
  // Only the better item counts: grades 2 and 5 take 59.9 minutes. Grade 1 takes the default.
  switch (GetBetterItem(a, b)->Grade()) {
    case 2:
      return 20;
    case 3:
      return 30;
    case 4:
      return 40;
    case 5:
      return 59.9f;
    default:
      return 10;
  }
}

EquipDataPtr EquipData::GetBetterItem(const EquipDataPtr& a, const EquipDataPtr& b) {
  // Level only breaks a tie: grade 3 at level 1 beats grade 2 at level 30.
  if (a->grade != b->grade) return a->grade > b->grade ? a : b;
  return a->Level >= b->Level ? a : b;
}

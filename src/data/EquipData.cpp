#include "data/EquipData.h"

#include "data/GameData.h"
#include "data/GameHostData.h"

eBeastRole EquipData::GetRole(int id) { return GameHost::GameDB->EquipItemDic.At(id).Role; }

bool EquipData::IsSameKind(const EquipData& a, const EquipData& b) {
  return GetKind(a.ID) == GetKind(b.ID) && a.Role() == b.Role();
}

EquipDataPtr EquipData::GetBetterItem(const EquipDataPtr& a, const EquipDataPtr& b) {
  if (a->grade != b->grade) return a->grade > b->grade ? a : b;
  return a->Level >= b->Level ? a : b;
}

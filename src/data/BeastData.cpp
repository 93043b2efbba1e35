/*
 * Passes stamina changes on to the battle's gauges and looks up the role by ID in the game
 * database.
 */
#include "data/BeastData.h"

#include <algorithm>

#include "data/FloorsAbove.h"
#include "data/GameData.h"
#include "data/GameHostData.h"
#include "data/UserProperty.h"

void BeastData::SetStamina(float value) {
  stamina = value;
  if (IsBattleMember() && floors_above::Battle) floors_above::Battle->ReloadBattleBeastStamina();
}

bool BeastData::IsBattleMember() const {
  // Compares addresses, so another beast with the same ID does not count.
  return std::ranges::any_of(UserProperty::BeastSlots,
                             [this](const auto& slot) { return slot.second.get() == this; });
}

eBeastRole BeastData::Role() const { return GameHost::GameDB->BeastDic.At(ID).Role; }

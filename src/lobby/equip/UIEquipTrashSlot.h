// The equipment page's bin. An item waits in it, also across a restart, until the player has decided.
#pragma once

#include "lobby/equip/UIEquipSlot.h"

class UIEquipTrashSlot : public UIEquipSlot {
 public:
  void SetPlaceEquip(const EquipDataPtr& item) override;
  void OnEnabled() override;

 private:
  void ask(const EquipDataPtr& item, int earlierPlace);
  void throwAway();
  void keep(int earlierPlace);
};

// A slot of the inventory. Locked ones are bought with candy, one after the other.
#pragma once

#include "lobby/equip/UIEquipSlot.h"

class UIEquipInventorySlot : public UIEquipMarkedSlot {
 public:
  Ref<engine::Button> UnlockButton;
  Ref<engine::Image> LockImage;
  Ref<engine::Text> Cost;
  // The lock's tints.
  Color Purchasable, NotAChance;

  void SetLockSlot() override;
  void SetUnlockSlot() override;

  // It is the next to be sold, or it has to wait its turn.
  void SetReadyForUnlock();
  void SetNotMyTurnUnlock();
  // Follows the wallet.
  void ReloadInfo();

 private:
  void setPurchasable(bool purchasable);
  void ShowBuyPopup();
  void buy();

  int unlockCost = 0;
};

/*
 * Switches an inventory slot between locked and open and sells it for candy. A locked slot shows
 * its price and a button that leads to a question, and only a yes there reaches the purchase.
 * Which locked slot may be sold is decided by the equipment page, which calls SetReadyForUnlock or
 * SetNotMyTurnUnlock.
 */
#include "lobby/equip/UIEquipInventorySlot.h"

#include "core/App.h"
#include "core/ui/UIService.h"
#include "data/GameData.h"
#include "data/Localize.h"
#include "data/UserProperty.h"
#include "data/Words.h"
#include "engine/ui/Controls.h"
#include "lobby/equip/UIEquip.h"

namespace {

constexpr int kUnlock = 1901200, kQuestion = 1901201, kUnlocked = 1901911;

}  // namespace

void UIEquipInventorySlot::SetLockSlot() {
  UIEquipMarkedSlot::SetLockSlot();
  // Has to be set before ReloadInfo runs, which compares the wallet with it.
  unlockCost = GameData::EquipInventoryUnlockCost;
  UnlockButton->Host()->SetActive(true);
  // Each call adds another handler, and buy() is what clears them, so locking a slot twice in a
  // row would open the question twice.
  UnlockButton->OnClick.Add([self = Ref(this)] { self->ShowBuyPopup(); });
  Cost->Host()->SetActive(true);
  Cost->SetText(std::to_string(unlockCost));
}

void UIEquipInventorySlot::SetUnlockSlot() {
  UIEquipMarkedSlot::SetUnlockSlot();
  UnlockButton->Host()->SetActive(false);
  Cost->Host()->SetActive(false);
  SetMarkDeactive();
}

void UIEquipInventorySlot::SetReadyForUnlock() {
  Cost->Host()->SetActive(true);
  ReloadInfo();
}

// Hides the price and disables the button whatever the wallet holds, so a later slot cannot be
// bought ahead of its turn.
void UIEquipInventorySlot::SetNotMyTurnUnlock() {
  Cost->Host()->SetActive(false);
  setPurchasable(false);
}

// A wallet that holds exactly the price is enough.
void UIEquipInventorySlot::ReloadInfo() { setPurchasable(UserProperty::Candy.Value() >= unlockCost); }

void UIEquipInventorySlot::setPurchasable(bool purchasable) {
  UnlockButton->Interactable = purchasable;
  LockImage->Color = purchasable ? Purchasable : NotAChance;
}

void UIEquipInventorySlot::ShowBuyPopup() {
  const Action decline = [] { App::PlayUISound("Lobby_No"); };
  App::Instance()->UI->ShowPopupWindow({.HeightSize = 120,
                                        .Title = Localize::Word(kUnlock),
                                        .Content = "\n" + Localize::Word(kQuestion),
                                        .LBttnText = Localize::Word(word::kCancel),
                                        .RBttnText = Localize::Word(kUnlock),
                                        .ShowCandy = true,
                                        .ResourceAmount = static_cast<double>(unlockCost),
                                        .LBttnAction = decline,
                                        .RBttnAction = [self = Ref(this)] { self->buy(); },
                                        .BackAction = decline});
}

// A refused request leaves the slot locked and its handler in place, so the player can try again.
void UIEquipInventorySlot::buy() {
  if (!UserProperty::RequestEquipInvenSlotUnlock()) return;
  App::PlayUISound("Lobby_Yes");
  SetUnlockSlot();
  UnlockButton->OnClick.Clear();
  // The slot is open by now, so the sale moves on to the next locked one, and a find waiting in
  // the emergency slot can settle here.
  EquipMaster->SetReadyUnlockableInven();
  EquipMaster->SettleWaitingFind();
  App::Instance()->UI->ShowSplash(Localize::Word(kUnlocked));
}

/*
 * Shows an item dropped in the bin and asks in a popup whether to throw it away. Refusing, or
 * pressing back, moves the item out again to its earlier place or to a free inventory slot. When
 * the bin is enabled with an item still in it, the question is asked again.
 */
#include "lobby/equip/UIEquipTrashSlot.h"

#include "core/App.h"
#include "core/ui/UIService.h"
#include "data/Localize.h"
#include "data/Words.h"
#include "engine/text/Format.h"
#include "lobby/equip/UIEquip.h"

using namespace equip_place;

namespace {

constexpr int kTitle = 1901400, kQuestion = 1901401, kThrowAway = 1901402, kThrownAway = 1901403;

}  // namespace

void UIEquipTrashSlot::SetPlaceEquip(const EquipDataPtr& item) {
  ask(item, EquipMaster->CurrentPickItem.StartSlot);
}

void UIEquipTrashSlot::OnEnabled() {
  if (!EquipMaster) return;
  // Where the item came from is no longer known here. Passing kTrash as the earlier place makes
  // keep look for an empty inventory slot.
  if (const auto item = UIEquip::GetItemInSlot(kTrash)) ask(item, kTrash);
}

void UIEquipTrashSlot::ask(const EquipDataPtr& item, int earlierPlace) {
  UIEquipSlot::SetPlaceEquip(item);

  const Ref self = this;
  const Action keepIt = [=] { self->keep(earlierPlace); };
  App::Instance()->UI->ShowPopupWindow(
      {.HeightSize = 90,
       .Title = Localize::Word(kTitle),
       .Content =
           engine::Format(Localize::Word(kQuestion), UIEquip::GetItemFullNameSet(item->ID, item->Level)),
       .LBttnText = Localize::Word(kThrowAway),
       .RBttnText = Localize::Word(word::kNo),
       .LBttnAction = [=] { self->throwAway(); },
       .RBttnAction = keepIt,
       .BackAction = keepIt});
}

void UIEquipTrashSlot::throwAway() {
  EquipMaster->RequestThrowAwayItem(kTrash);
  EquipMaster->SettleWaitingFind();
  App::Instance()->UI->ShowSplash(Localize::Word(kThrownAway));
  App::PlayUISound("Lobby_EquipTrash");
}

void UIEquipTrashSlot::keep(int earlierPlace) {
  // A find may have taken its place meanwhile.
  const bool canGoBack = earlierPlace != kTrash && !UIEquip::GetItemInSlot(earlierPlace);
  const int place = canGoBack ? earlierPlace : EquipMaster->GetFirstEmptyInvenSlotID();
  // Only the search can lead to an occupied emergency slot, as going back requires an empty place.
  // Its item is thrown away first, or the swap would bring it into the bin.
  if (place == kEmergency && UIEquip::GetItemInSlot(kEmergency))
    EquipMaster->RequestThrowAwayItem(kEmergency);
  EquipMaster->SwapItem(kTrash, place);
}

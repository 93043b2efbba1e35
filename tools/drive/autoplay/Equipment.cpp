/*
 * Looks after the equipment by ranking items on a single worth and dragging them between slots. A
 * round first makes room, then takes out what has been cooked, wears whatever beats the poorest
 * slot, and cooks from what is left, so the best items are worn before any can land on a plate.
 * Nothing is remembered between rounds: each step reads the places of the items afresh, and a
 * failed drag is simply tried again in a later round.
 */
#include "data/EquipPlace.h"
#include "drive/autoplay/Chores.h"
#include "drive/autoplay/Sight.h"
#include "engine/ui/Controls.h"
#include "lobby/MainMenuTabs.h"
#include "lobby/equip/UIEquip.h"
#include "lobby/equip/UIEquipInventorySlot.h"
#include "lobby/equip/UIEquipMicrowaveButton.h"

namespace drive {
namespace {

using namespace equip_place;

const UIEquip& Page() { return *Screens().EquipMaster; }

double Worth(const EquipDataPtr& item) {
  // In the order of eStat.
  constexpr double kStatWorth[] = {3, 1.5, 1, 1, 1.5, 2, 1, 1};
  // An empty slot is worth nothing, so it is filled before a worn item is replaced.
  if (!item) return 0;

  const auto wearers = std::ranges::count_if(
      UserProperty::BeastSlots, [&](const auto& lane) { return lane.second->Role() == item->Role(); });
  // Each grade doubles the quality, and so do 20 levels. Grade 3 at level 10 gives 8 * 1.5 = 12,
  // and a fighter of the same role in the lanes doubles the result again.
  const double quality = std::pow(2, item->Grade()) * (1 + item->Level / 20.0);
  return quality * kStatWorth[EquipData::GetKind(item->ID) - 1] * (wearers > 0 ? 2 : 1);
}

// The best first.
std::vector<EquipDataPtr> Spares() {
  auto items = UserProperty::EquipList;
  std::erase_if(
      items, [](const auto& item) { return item->Place > UIEquip::maxInvenID && item->Place != kEmergency; });
  std::ranges::stable_sort(items, std::greater(), Worth);
  return items;
}

// A completed drag does not mean that the game took the item, so its place is checked as well.
bool Move(Hands& hands, const EquipDataPtr& item, int place) {
  return hands.Drag(Page().GetSlot(item->Place)->Host(), Page().GetSlot(place)->Host()) &&
         item->Place == place;
}

bool WearTheBest(Hands& hands) {
  const auto worn = [](int place) { return Worth(UIEquip::GetItemInSlot(place)); };
  int poorest = kFirstSet;
  for (const auto& [place, slot] : Page().SetSlotDic) {
    if (!slot->IsLocked() && worn(place) < worn(poorest)) poorest = place;
  }
  const auto spares = Spares();
  // The comparison is strict, so equal items are not swapped back and forth and the loop in
  // TendEquipment comes to an end.
  return !spares.empty() && Worth(spares.front()) > worn(poorest) && Move(hands, spares.front(), poorest);
}

void MakeRoom(Hands& hands) {
  constexpr int kWantedSlots = 10, kSpareCandy = 3 * GameData::EquipInventoryUnlockCost;
  // If the first empty slot is the emergency one, the ordinary slots are full.
  if (Page().GetFirstEmptyInvenSlotID() != kEmergency) return;

  const int slots = UserProperty::EquipUnlockInvenSlotCount;
  if (slots < kWantedSlots && UserProperty::Candy.Value() >= kSpareCandy) {
    if (hands.Tap(Page().InvenSlotDic.At(slots + 1)->UnlockButton)) hands.Reply(Hands::Answer::Right);
    return;
  }
  // The worse half goes.
  const auto spares = Spares();
  // Spares come best first, so of five the first two stay and three go. The list is a copy, which
  // the moves do not disturb.
  for (const auto& item : spares | std::views::drop(spares.size() / 2)) {
    if (Move(hands, item, kTrash)) hands.Reply(Hands::Answer::Left);
  }
}

void Cook(Hands& hands) {
  if (UserProperty::IsStartCook || UIEquip::GetItemInSlot(kCooked)) return;

  for (const int plate : {kPlateA, kPlateB}) {
    // A plate filled in an earlier round is kept, so a cook that was broken off can be completed.
    if (UIEquip::GetItemInSlot(plate)) continue;
    auto spares = Spares();
    std::erase_if(spares, [](const auto& item) { return item->Level == GameData::EquipItemMaxLevel; });
    if (spares.empty() || !Move(hands, spares.front(), plate)) return;
  }
  if (hands.Tap(UIEquip::MicrowaveButton()->Button)) hands.Reply(Hands::Answer::Right);
}

}  // namespace

void TendEquipment(Hands& hands) {
  if (!IsUnlocked(kEquipTab)) return;

  MakeRoom(hands);
  if (UIEquip::GetItemInSlot(kCooked)) hands.Tap(UIEquip::MicrowaveButton()->Button);
  while (WearTheBest(hands)) {
  }
  Cook(hands);
}

}  // namespace drive

/*
 * Keeps pieces of equipment on numbered places and moves them between inventory, worn slots,
 * cooking plates, emergency slot and bin. The truth is UserProperty::EquipList, where each item
 * carries its own place; the slots merely show it, so code that changes a place must also redraw
 * or clear the slots concerned. Loot, drops and finished dishes all look for room through
 * GetFirstEmptyInvenSlotID, and a find that got no room waits in the emergency slot until
 * SettleWaitingFind can move it. Initialize has to build the slots before anything is drawn.
 */
#include "lobby/equip/UIEquip.h"

#include "battle/stage/flow/GameHostBattle.h"
#include "core/App.h"
#include "core/assets/UIElements.h"
#include "core/ui/UIService.h"
#include "data/GameData.h"
#include "data/Localize.h"
#include "data/UserProperty.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "lobby/LobbyRuler.h"
#include "lobby/Scene_World.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/equip/UIEquipCooker.h"
#include "lobby/equip/UIEquipInventorySlot.h"
#include "lobby/equip/UIEquipItemInfo.h"
#include "lobby/equip/UIEquipMicrowaveButton.h"
#include "lobby/equip/UIEquipTrashSlot.h"

using namespace engine;
using namespace equip_place;

namespace {

constexpr int kFullName = 1900003, kPickedOut = 1901113, kNoRoomForDish = 1901130, kNoRoomForLoot = 1901910;

Ref<SubScene_Lobby> Lobby() { return LobbyRuler::LobbyBind(); }

void Splash(const std::string& text) { App::Instance()->UI->ShowSplash(text); }

bool IsReached(int setPlace) {
  return UserProperty::MaxClearStage >= GameHost::GameDB->SetSlotUnlockStageDic.At(setPlace);
}

// Recording the place in AllSlotIDList is what lets GetCurrentTouchOverSlot find the new slot
// under a finger.
template <class Slot>
Ref<Slot> CreateSlot(UIEquip& master, Ref<Slot> sample, int place, bool isOpen) {
  auto slot = Clone(sample, sample->Host()->Parent());
  slot->Host()->Name = fmt::format("Slot{}", place);
  slot->Initialize(master, place);
  isOpen ? slot->SetUnlockSlot() : slot->SetLockSlot();
  master.AllSlotIDList.push_back(place);
  return slot;
}

}  // namespace

const std::vector<Ref<UIEquipMicrowaveSlot>>& UIEquip::MicrowaveSlots() {
  return Lobby()->EquipMicrowaveSlots;
}
Ref<UIEquipMicrowaveButton> UIEquip::MicrowaveButton() { return Lobby()->EquipMicrowaveButton; }
Ref<UIEquipEmergencySlot> UIEquip::EmergencySlot() { return Lobby()->EquipEmergencySlot; }
Ref<UIEquipTrashSlot> UIEquip::TrashSlot() { return Lobby()->EquipTrashSlot; }

// Views

void UIEquip::Initialize() {
  // GetSlot takes these four from the lobby scene, so they can be reached while the two slot
  // dictionaries are still empty.
  for (const int place : {kEmergency, kTrash, kPlateA, kPlateB}) GetSlot(place)->Initialize(*this, place);
  MicrowaveButton()->Initialize(*this);
  createSetSlots();
  createInventorySlots();
  // Comes after both create calls, because drawing an item looks its slot up in the dictionaries
  // they fill.
  ReloadInfo();

  TouchState = eTouchState::NoEvent;
  const auto icon = Lobby()->EquipFakePickItem;
  CurrentPickItem = {.ItemObj = icon->Host(), .Icon = icon};
  CurrentPickItem.ItemObj->SetActive(false);
}

void UIEquip::createSetSlots() {
  const auto sample = Lobby()->EquipSetSlotSample;
  bool isAnyLocked = false;
  for (int place = kFirstSet; place <= kLastSet; ++place) {
    SetSlotDic.Add(place, CreateSlot(*this, sample, place, IsReached(place)));
    isAnyLocked |= !IsReached(place);
  }
  sample->Host()->SetActive(false);
  // With every set slot open already there is nothing left to unlock, and no subscription is made.
  if (isAnyLocked)
    GameHost::OnUpdateMaxClearStageBroadcaster().Subscribe([this] { unlockReachedSetSlots(); });
}

void UIEquip::unlockReachedSetSlots() {
  for (const auto& [place, slot] : SetSlotDic) {
    // Slots that are already open are unlocked again at each broadcast, so SetUnlockSlot has to
    // bear repeated calls.
    if (IsReached(place)) slot->SetUnlockSlot();
  }
}

void UIEquip::createInventorySlots() {
  const auto sample = Lobby()->EquipInvenSlotSample;
  for (int place = kFirstInventory; place <= maxInvenID; ++place) {
    // The unlocked count is compared with the place itself: with a count of 8, place 8 is open and
    // place 9 is locked.
    InvenSlotDic.Add(place,
                     CreateSlot(*this, sample, place, place <= UserProperty::EquipUnlockInvenSlotCount));
  }
  sample->Host()->SetActive(false);
}

void UIEquip::ReloadInfo() {
  // Over a copy: a plate's redraw may find the cook over, and that takes both plates' items away.
  for (const auto items = UserProperty::EquipList; const auto& item : items) {
    // The last test passes over an item that the lookup by place no longer returns, such as one a
    // finished cook removed from the list while this loop was walking its copy.
    if (item->Place == kTrash || item->Place == kCooked || GetItemInSlot(item->Place) != item) continue;
    if (GameHost::GameDB->EquipItemDic.Contains(item->ID)) GetSlot(item->Place)->SetPlaceEquip(item);
  }
  SettleWaitingFind();
  ReloadByCandy();
}

void UIEquip::ReloadByCandy() {
  MicrowaveButton()->ReloadInfo();
  SetReadyUnlockableInven();
}

void UIEquip::SetReadyUnlockableInven() {
  // One slot at a time is offered for unlocking. With 8 unlocked, 9 is made ready, 10 and up are
  // told to wait, and the open ones are left alone.
  const int next = UserProperty::EquipUnlockInvenSlotCount + 1;
  for (const auto& [place, slot] : InvenSlotDic) {
    if (place == next) slot->SetReadyForUnlock();
    if (place > next) slot->SetNotMyTurnUnlock();
  }
}

void UIEquip::ShowEquipGuide() {
  const bool isAnyWorn = std::ranges::any_of(UserProperty::EquipList, IsSet, &EquipData::Place);
  // The guide shows while the first inventory place is filled and nothing is worn, so it has to be
  // called again after a change to either.
  Lobby()->EquipGuide->SetActive(GetItemInSlot(kFirstInventory) && !isAnyWorn);
}

// Queries

Ref<UIEquipSlot> UIEquip::GetSlot(int place) const {
  if (place >= kFirstInventory && place <= maxInvenID) return InvenSlotDic.At(place);
  if (IsSet(place)) return SetSlotDic.At(place);
  // Relies on plate B being numbered right after plate A, which gives indexes 0 and 1.
  if (place == kPlateA || place == kPlateB) return MicrowaveSlots().at(place - kPlateA);
  if (place == kTrash) return TrashSlot();
  if (place == kEmergency) return EmergencySlot();
  return nullptr;
}

EquipDataPtr UIEquip::GetItemInSlot(int place) { return EquipData::InPlace(place); }

// Returns the lowest open, empty place. The emergency place stands for a full inventory, and
// callers must test for it before using the result as an inventory key.
int UIEquip::GetFirstEmptyInvenSlotID() const {
  for (int place = kFirstInventory; place <= UserProperty::EquipUnlockInvenSlotCount; ++place) {
    if (!GetItemInSlot(place) && !InvenSlotDic.At(place)->IsLocked()) return place;
  }
  return kEmergency;
}

const Sprite* UIEquip::GetItemIcon(int id) {
  constexpr int kFallbackID = 1910101;
  const auto& icons = App::Instance()->UIElements->EquipIconDic;
  // An ID without an icon shows the fallback's, which therefore has to be in the dictionary.
  return icons.At(icons.Contains(id) ? id : kFallbackID);
}

// Grades count from 1, so grade 1 takes the first colour.
Color UIEquip::GetGradeColor(int grade) { return Lobby()->EquipGradeColors.at(grade - 1); }

Color UIEquip::GetLevelColor(int level) {
  // The cast keeps the fraction: with a maximum of 10, level 5 evaluates at 0.5.
  return Lobby()->EquipLevelColors.Evaluate(static_cast<float>(level) / GameData::EquipItemMaxLevel);
}

Color UIEquip::GetRoleColor(eBeastRole role) { return Lobby()->RoleColorDic.At(role); }

// Gives eight hex digits in the order red, green, blue, alpha. Clamping holds each share to two
// digits: 0.2 becomes 51, written 33, and anything above 1 becomes FF.
std::string UIEquip::ColorCode(Color color) {
  const auto byte = [](float share) { return RoundToInt(Clamp01(share) * 255); };
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

std::string UIEquip::GetItemFullNameSet(int id, int level) {
  // The order of the arguments is fixed by the placeholders in the localized text.
  return Format(Localize::Word(kFullName), ColorCode(GetGradeColor(EquipData::GetGrade(id))),
                ColorCode(GetLevelColor(level)), Localize::Word(id), level,
                ColorCode(GetRoleColor(EquipData::GetRole(id))));
}

float UIEquip::GetBaseCookTimeMin() {
  return UIEquipCooker::GetCookTime(GetItemInSlot(kPlateA), GetItemInSlot(kPlateB));
}

// False if either plate holds an item at both top grade and top level, or if both are filled and
// the better item is at top level. Empty plates pass, so true doesn't mean that there is something
// to cook.
bool UIEquip::IsCookableState() {
  const auto isMaxLevel = [](const EquipDataPtr& item) { return item->Level == GameData::EquipItemMaxLevel; };
  const auto a = GetItemInSlot(kPlateA), b = GetItemInSlot(kPlateB);
  for (const auto& item : {a, b}) {
    if (item && item->IsMaxGrade() && isMaxLevel(item)) return false;
  }
  return !(a && b && isMaxLevel(EquipData::GetBetterItem(a, b)));
}

// Requests

void UIEquip::LootEquipItem(int id) {
  // An ID of 0 or less asks for a random item. If that yields none, nothing is added or counted.
  if (id <= 0) id = UIEquipCooker::GetAllRandomEquipItem();
  if (id == UIEquipCooker::kNoItem) return;

  const int place = GetFirstEmptyInvenSlotID();
  if (place == kEmergency) {
    Splash(Localize::Word(kNoRoomForLoot));
    // The newest find wins the emergency slot. The old one must go before the new one joins the
    // list, since items are looked up by place and the two would share it.
    if (GetItemInSlot(kEmergency)) RequestThrowAwayItem(kEmergency);
    EmergencySlot()->SetMarkActive();
  } else {
    InvenSlotDic.At(place)->SetMarkActive();
  }
  UserProperty::EquipList.push_back(std::make_shared<EquipData>(id, 1, place));
  ++UserProperty::EquipLootCount;

  if (place == kFirstInventory) ShowEquipGuide();
  // Draws the new item, which so far exists only in the list.
  ReloadInfo();
  onEquipLootMic.Say();
}

// Redraws the target slot but not the one the item leaves, which is the caller's to clear or
// refill. The place must be one for which GetSlot has a slot.
void UIEquip::MoveItem(const EquipDataPtr& item, int place) {
  item->Place = place;
  GetSlot(place)->SetPlaceEquip(item);
  if (const auto* slot = InvenSlotDic.Find(place)) {
    (*slot)->SetMarkDeactive();
    App::PlayUISound("Lobby_EquipInvenDrop");
  }
}

void UIEquip::SwapItem(int placeA, int placeB) {
  // Both items are fetched before either moves: after the first move two items can share placeB,
  // and a lookup would no longer tell them apart. An empty side simply clears the opposite slot.
  const auto a = GetItemInSlot(placeA), b = GetItemInSlot(placeB);
  a ? MoveItem(a, placeB) : GetSlot(placeB)->SetClearEquip();
  b ? MoveItem(b, placeA) : GetSlot(placeA)->SetClearEquip();

  const bool wearsA = a && IsSet(placeB), wearsB = b && IsSet(placeA);
  if (wearsA) GameHost::LobbyRuler->RequestEquipActiveEmphasis(a->Role());
  // Two worn items of the same role are emphasized once.
  if (wearsB && (!a || a->Role() != b->Role())) GameHost::LobbyRuler->RequestEquipActiveEmphasis(b->Role());
  if (wearsA || wearsB) App::PlayUISound("Lobby_EquipSlotDrop");
  // The swap may have freed an inventory place, so a waiting find is given its chance after both
  // moves.
  SettleWaitingFind();
  ShowEquipGuide();
}

void UIEquip::RequestThrowAwayItem(int place) {
  std::erase(UserProperty::EquipList, GetItemInSlot(place));
  GetSlot(place)->SetClearEquip();
}

void UIEquip::RequestStartCook() {
  // Only the start time is recorded here; the dish is worked out in RequestPrepareCookedItem.
  UserProperty::SetStartCoolTime(eCoolTime::EquipCook, /*requestSave=*/true);
  MicrowaveButton()->ReloadInfo();
  App::PlayUISound("Lobby_EquipStartCook");
}

void UIEquip::RequestPrepareCookedItem() {
  // The result is made from both plates' items, so it has to come before they are thrown away.
  const auto result = UIEquipCooker::GetCookedItem(GetItemInSlot(kPlateA), GetItemInSlot(kPlateB));
  RequestThrowAwayItem(kPlateA);
  RequestThrowAwayItem(kPlateB);
  UserProperty::EquipList.push_back(result);
  ++UserProperty::EquipCookCount;
  onEquipCookMic.Say();
}

void UIEquip::PickOutCookedItem(const EquipDataPtr& item) {
  if (!item) return;
  const int place = GetFirstEmptyInvenSlotID();
  // Without room the dish stays where it is; unlike loot it doesn't go to the emergency slot.
  if (place == kEmergency) return Splash(Localize::Word(kNoRoomForDish));

  MoveItem(item, place);
  // Has to follow MoveItem, which takes the mark off an inventory slot.
  InvenSlotDic.At(place)->SetMarkActive();
  Splash(Format(Localize::Word(kPickedOut), GetItemFullNameSet(item->ID, item->Level)));
}

void UIEquip::SettleWaitingFind() {
  const auto find = GetItemInSlot(kEmergency);
  // A find stays in the emergency slot for as long as the bin holds an item, even if the inventory
  // has room.
  if (!find || GetItemInSlot(kTrash)) return;
  const int place = GetFirstEmptyInvenSlotID();
  if (place == kEmergency) return;

  EmergencySlot()->SetClearEquip();
  // The steps of MoveItem without its drop sound, and with the mark put on instead of taken off.
  find->Place = place;
  const auto slot = InvenSlotDic.At(place);
  slot->SetPlaceEquip(find);
  slot->SetMarkActive();
  if (place == kFirstInventory) ShowEquipGuide();
}

// Gestures

void UIEquip::OnStartHold(int place) {
  const auto item = GetItemInSlot(place);
  if (TouchState == eTouchState::Drag || !item) return;

  TouchState = eTouchState::HoldTouch;
  const Vec3 at = GetSlot(place)->Host()->Position();
  Lobby()->EquipItemInfo->ShowItemInfo(at.x, at.y, item->ID, item->Level);
  App::PlayUISound("Lobby_EquipShowInfo");
  // The hold state lasts no longer than this call, so OnTouchUp goes by whether the details are
  // showing.
  TouchState = eTouchState::NoEvent;
}

void UIEquip::OnStartDrag(int place) {
  const auto item = GetItemInSlot(place);
  if (!item) return;

  GameHost::Bind->RequestNoTouchGuide(UINoneTouchGuide::Requestor::Equip);
  TouchState = eTouchState::Drag;
  // The item keeps its place during the drag; just the icon travels, and SwapItem does the moving
  // at the drop.
  CurrentPickItem.StartSlot = place;
  CurrentPickItem.Icon->Sprite = GetItemIcon(item->ID);
  CurrentPickItem.ItemObj->SetActive(true);
  App::PlayUISound("Lobby_EquipPick");
}

void UIEquip::OnDraging(float x, float y, float z) {
  constexpr float kAboveFinger = 0.75f;
  CurrentPickItem.ItemObj->SetPosition({x, y + kAboveFinger, z});
}

void UIEquip::OnTouchUp(int /*place*/) {
  // A piece's details are shown for as long as the finger holds it.
  if (const auto tip = Lobby()->EquipItemInfo; tip && tip->Host()->ActiveSelf())
    tip->Host()->SetActive(false);
  if (TouchState != eTouchState::Drag) return;
  CurrentPickItem.ItemObj->SetActive(false);

  const int target = GetCurrentTouchOverSlot();
  if (target == kNone || target == CurrentPickItem.StartSlot) return;
  SwapItem(CurrentPickItem.StartSlot, target);
  TouchState = eTouchState::NoEvent;
}

void UIEquip::OnSlotHidden(int place) {
  // Calls the drag off if the slot it started from disappears. No item has moved yet, so there is
  // nothing to put back.
  if (TouchState != eTouchState::Drag || place != CurrentPickItem.StartSlot) return;
  CurrentPickItem.ItemObj->SetActive(false);
  TouchState = eTouchState::NoEvent;
}

int UIEquip::GetCurrentTouchOverSlot() const {
  for (const int place : AllSlotIDList) {
    // Locked slots are passed over, so a drop on one counts as a drop on nothing.
    if (const auto slot = GetSlot(place); !slot->IsLocked() && slot->IsOverSlot) return place;
  }
  return kNone;
}

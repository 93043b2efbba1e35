/*
 * Shows an item in an equipment slot and turns the finger's events into calls on UIEquip, naming
 * the slot by its place code. Initialize must run first, because it stores the master that the
 * pointer handlers call. A press lights the slot and, if an item is shown, starts the hold check.
 * A recognised hold sets IsButtonHold, which keeps a drag from starting until the finger is
 * lifted. The special slots add their own step to placing, clearing, locking or pressing and leave
 * the rest to the base.
 */
#include "lobby/equip/UIEquipSlot.h"

#include "core/App.h"
#include "core/GameHost.h"
#include "core/GameScreen.h"
#include "core/fx/FXDeactiveSelf.h"
#include "data/GameData.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Controls.h"
#include "lobby/LobbyRuler.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/equip/UIEquip.h"
#include "lobby/equip/UIEquipMicrowaveButton.h"

using namespace engine;

void UIEquipSlot::Initialize(UIEquip& master, int place) {
  constexpr float kEdgeMargin = 1.1f;

  SlotID = place;
  EquipMaster = &master;
  InitializeDrag();
  // Virtual, so each kind of slot clears in its own way: an emergency slot starts hidden, and a
  // plate reloads the microwave button.
  SetClearEquip();
  holdCheckStartTime = 0.1f;
  holdTime = 0.33f;

  const float side = GameHost::GameScreen->LobbyOffsetRight - kEdgeMargin;
  // World bounds for the dragged icon, symmetric about x = 0. With LobbyOffsetRight at 5, x may
  // run from -3.9 to 3.9.
  DragLimit = {{-side, LobbyRuler::LobbyBind()->LobbyFence.min.y},
               {side, GameHost::GameScreen->LobbyWorldOffsetFloorTop - kEdgeMargin}};
  IsOverSlot = false;
}

// The button's Interactable flag is the lock itself; there is no second flag to keep in step.
bool UIEquipSlot::IsLocked() const { return !Slot->Interactable; }

void UIEquipSlot::SetLockSlot() {
  LockMask->SetActive(true);
  Slot->Interactable = false;
}

void UIEquipSlot::SetUnlockSlot() {
  LockMask->SetActive(false);
  Slot->Interactable = true;
}

void UIEquipSlot::SetPlaceEquip(const EquipDataPtr& item) {
  Icon->Host()->SetActive(true);
  Icon->Sprite = UIEquip::GetItemIcon(item->ID);
  // White also brings back the full alpha that SetPickedEquip may have lowered.
  Icon->Color = kWhite;
  Level->Host()->SetActive(true);
  Level->SetText(std::to_string(item->Level));
  Level->Color = UIEquip::GetLevelColor(item->Level);
}

void UIEquipSlot::SetClearEquip() {
  // The sprite and text stay set; it is the hidden icon that tells OnPointerDownDelegate the slot
  // is empty.
  for (const auto& part : {Icon->Host(), Level->Host(), HoldGauge->Host(), TouchOverFXObj})
    part->SetActive(false);
}

void UIEquipSlot::SetCleanIcon() { Icon->Color.a = Level->Color.a = 1; }

void UIEquipSlot::SetPickedEquip() {
  HoldGauge->SetValue(0);
  HoldGauge->Host()->SetActive(false);
  Icon->Color.a = 0.35f;
  Level->Color.a = 0.4f;
}

// The finger

void UIEquipSlot::setOver(bool over) {
  IsOverSlot = over;
  TouchOverFXObj->SetActive(over);
}

void UIEquipSlot::OnPointerDownDelegate(const PointerData& data) {
  if (IsLocked()) return;
  setOver(true);
  FirstTouchPos = data.position;
  EquipMaster->OnTouchDown(SlotID);
  if (Icon->Host()->ActiveSelf()) StartCheckHold();
}

void UIEquipSlot::OnPointerEnterDelegate(const PointerData&) {
  if (!IsLocked()) setOver(true);
}

void UIEquipSlot::OnPointerExitDelegate(const PointerData&) {
  if (!IsLocked()) setOver(false);
}

void UIEquipSlot::OnPointerUpDelegate(const PointerData&) {
  if (IsLocked()) return;
  IsButtonHold = false;
  SetCleanIcon();
  EquipMaster->OnTouchUp(SlotID);
  setOver(false);
}

void UIEquipSlot::OnPointerBeginDragDelegate(const PointerData& data) {
  if (IsLocked() || IsButtonHold) return;
  // Only the flag is cleared, not the glow. StartDetectHold then turns down a hold that comes due
  // after the drag has begun.
  IsOverSlot = false;
  DragStartPos = data.position;
  EquipMaster->OnStartDrag(SlotID);
  SetPickedEquip();
}

void UIEquipSlot::OnPointerDragDelegate(const PointerData& data) {
  constexpr float kCatchUpRate = 10, kIconZ = 10;

  // A drag begins some way from the press, so the icon starts at the press point and closes the
  // gap. With a press at 100, a drag start at 120, the finger at 150 and a 0.02 s frame,
  // FirstTouchPos becomes 104 and the icon is placed at 134, nearing 150 in later frames.
  FirstTouchPos = Lerp(FirstTouchPos, DragStartPos, kCatchUpRate * Clock::RealDelta());
  const Vec2 finger =
      App::Instance()->LobbyCamera->ScreenToWorld(FirstTouchPos + data.position - DragStartPos);
  const Vec2 at = glm::clamp(finger, DragLimit.min, DragLimit.max);
  EquipMaster->OnDraging(at.x, at.y, kIconZ);
}

void UIEquipSlot::StartDetectHold() {
  if (!IsOverSlot) return;
  IsButtonHold = true;
  EquipMaster->OnStartHold(SlotID);
}

// The back key can close the page in the middle of a touch.
void UIEquipSlot::OnDisabled() {
  // There is no master before Initialize, so a slot disabled that early has nothing to undo or
  // report.
  if (!EquipMaster) return;
  IsButtonHold = false;
  setOver(false);
  HoldGauge->Host()->SetActive(false);
  SetCleanIcon();
  EquipMaster->OnSlotHidden(SlotID);
}

// Set slots

void UIEquipSetSlot::SetLockSlot() {
  UIEquipSlot::SetLockSlot();
  UnlockLimitText->SetText(std::to_string(GameHost::GameDB->SetSlotUnlockStageDic.At(SlotID)));
}

void UIEquipSetSlot::SetPlaceEquip(const EquipDataPtr& item) {
  UIEquipSlot::SetPlaceEquip(item);
  RoleColor = UIEquip::GetRoleColor(item->Role());
}

void UIEquipSetSlot::RoleEmphasis() {
  // RoleColor comes from the item placed last, so an item must have been placed first. The colour
  // is set before Play so that the new burst carries it.
  ActiveFX->FX()->Main.color = RoleColor;
  ActiveFX->Play();
}

// Slots with a mark

void UIEquipMarkedSlot::SetClearEquip() {
  UIEquipSlot::SetClearEquip();
  SetMarkDeactive();
}

void UIEquipMarkedSlot::OnPointerDownDelegate(const PointerData& data) {
  UIEquipSlot::OnPointerDownDelegate(data);
  // Runs even for a locked slot, since the early return in the base ends only the base's part.
  SetMarkDeactive();
}

void UIEquipEmergencySlot::SetPlaceEquip(const EquipDataPtr& item) {
  Host()->SetActive(true);
  UIEquipMarkedSlot::SetPlaceEquip(item);
}

void UIEquipEmergencySlot::SetClearEquip() {
  UIEquipMarkedSlot::SetClearEquip();
  Host()->SetActive(false);
}

// Plates

void UIEquipMicrowaveSlot::SetPlaceEquip(const EquipDataPtr& item) {
  UIEquipSlot::SetPlaceEquip(item);
  // Comes after the base call, so the slot already shows its new item when the button reloads.
  UIEquip::MicrowaveButton()->ReloadInfo();
}

void UIEquipMicrowaveSlot::SetClearEquip() {
  UIEquipSlot::SetClearEquip();
  UIEquip::MicrowaveButton()->ReloadInfo();
}

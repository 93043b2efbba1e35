/*
 * Turns a press that stays on an occupied lane slot into a hold. The press sets IsOverSlot and
 * starts a fresh check, which ends in StartDetectHold and then in the subclass's OnHold.
 * IsOverSlot is the cancel flag throughout: lifting, leaving or dragging clears it, and the
 * running check reads it back.
 */
#include "lobby/lanes/UIBeastLaneSlotHoldCheck.h"

#include "core/GameHost.h"
#include "data/UserProperty.h"
#include "engine/ui/Controls.h"
#include "lobby/LobbyRuler.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/lanes/HoldDetector.h"
#include "lobby/lanes/UIBeastInfoWindow.h"
#include "lobby/lanes/UIBeastLaneSlot.h"

using namespace engine;

void UIBeastLaneSlotHoldCheck::OnStart() {
  HoldGauge->Host()->SetActive(false);
  IsEnable = true;
}

bool UIBeastLaneSlotHoldCheck::isOverPen() const { return !IsEnable && Lane->IsEnable(); }

void UIBeastLaneSlotHoldCheck::OnPointerDown() {
  if (!Lane->IsAssigned() || !(IsEnable || isOverPen())) return;
  // Over the pen, a press that comes while a beast is already picked up must not start a hold as
  // well.
  if (isOverPen() && GameHost::LobbyRuler->IsOnClickBeast) return;
  IsOverSlot = true;
  StartCheckHold();
}

void UIBeastLaneSlotHoldCheck::OnPointerEnter() {
  if (IsEnable && Lane->IsAssigned()) IsOverSlot = true;
}

void UIBeastLaneSlotHoldCheck::OnPointerBeginDrag() {
  if (!IsOverSlot) return;
  holdCheck.Stop();
  // The stopped routine runs no further, so the gauge is hidden here.
  HoldGauge->Host()->SetActive(false);
  IsOverSlot = IsButtonHold = false;
}

void UIBeastLaneSlotHoldCheck::StartCheckHold() {
  holdCheck.Stop();
  holdCheck = StartRoutine(CheckHold());
}

Routine UIBeastLaneSlotHoldCheck::CheckHold() {
  // Read once, as the check starts, so both timings belong to the same mode. Over the pen a hold
  // takes about 0.3 + 0.33 = 0.63 seconds, otherwise 0.08 + 0.1 = 0.18.
  const bool overPen = isOverPen();
  return HoldDetector::Run({.Gauge = HoldGauge,
                            .Delay = overPen ? penHoldCheckStartTime : holdCheckStartTime,
                            .FillTime = overPen ? penHoldTime : holdTime,
                            .IsStillOn = [this] { return IsOverSlot; },
                            .Recognised = [this] { StartDetectHold(); }});
}

void UIBeastLaneSlotHoldCheck::StartDetectHold() {
  if (!IsOverSlot) return;
  IsButtonHold = true;
  if (isOverPen()) Lane->ForgetPress();
  OnHold();
}

Routine UIBeastLaneSlotHoldCheck::OnHoldButton() { co_await NextFrame(); }

void UILaneBeastInfo::OnHold() {
  const int beastID = UserProperty::BeastSlots.At(Lane->SlotID())->ID;
  LobbyRuler::LobbyBind()->BeastInfo->ShowWindow(beastID, Lane->Host()->Position());
}

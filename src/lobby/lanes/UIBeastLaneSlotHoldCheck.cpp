#include "lobby/lanes/UIBeastLaneSlotHoldCheck.h"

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

void UIBeastLaneSlotHoldCheck::OnPointerDown() {
  if (!IsEnable || !Lane->IsAssigned()) return;
  IsOverSlot = true;
  StartCheckHold();
}

void UIBeastLaneSlotHoldCheck::OnPointerEnter() {
  if (IsEnable && Lane->IsAssigned()) IsOverSlot = true;
}

void UIBeastLaneSlotHoldCheck::OnPointerBeginDrag() {
  if (!IsOverSlot) return;
  holdCheck.Stop();
  HoldGauge->Host()->SetActive(false);
  IsOverSlot = IsButtonHold = false;
}

void UIBeastLaneSlotHoldCheck::StartCheckHold() {
  holdCheck.Stop();
  holdCheck = StartRoutine(CheckHold());
}

Routine UIBeastLaneSlotHoldCheck::CheckHold() {
  return HoldDetector::Run({.Gauge = HoldGauge,
                            .Delay = holdCheckStartTime,
                            .FillTime = holdTime,
                            .IsStillOn = [this] { return IsOverSlot; },
                            .Recognised = [this] { StartDetectHold(); }});
}

void UIBeastLaneSlotHoldCheck::StartDetectHold() {
  if (!IsOverSlot) return;
  IsButtonHold = true;
  OnHold();
}

Routine UIBeastLaneSlotHoldCheck::OnHoldButton() { co_await NextFrame(); }

void UILaneBeastInfo::OnHold() {
  const int beastID = UserProperty::BeastSlots.At(Lane->SlotID())->ID;
  LobbyRuler::LobbyBind()->BeastInfo->ShowWindow(beastID, Lane->Host()->Position());
}

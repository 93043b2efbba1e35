#include "lobby/lanes/UIEventTrigger.h"

#include "lobby/lanes/HoldDetector.h"

using namespace engine;

bool UIEventTrigger::Hears(Pointer event) const {
  switch (event) {
    case Pointer::Down:
    case Pointer::Enter:
    case Pointer::Exit:
    case Pointer::Up:
      return true;
    case Pointer::BeginDrag:
    case Pointer::Drag:
    case Pointer::EndDrag:
      return hearsDrags;
    default:
      return false;
  }
}

void UIEventTrigger::OnPointer(Pointer event, const PointerData& data) {
  switch (event) {
    case Pointer::Down:
      return OnPointerDownDelegate(data);
    case Pointer::Enter:
      return OnPointerEnterDelegate(data);
    case Pointer::Exit:
      return OnPointerExitDelegate(data);
    case Pointer::Up:
      return OnPointerUpDelegate(data);
    case Pointer::BeginDrag:
      return OnPointerBeginDragDelegate(data);
    case Pointer::Drag:
      return OnPointerDragDelegate(data);
    case Pointer::EndDrag:
      return OnPointerEndDragDelegate(data);
    default:
      return;
  }
}

void UIEventTrigger::StartCheckHold() {
  holdCheck.Stop();
  holdCheck = StartRoutine(CheckHold());
}

Routine UIEventTrigger::CheckHold() {
  return HoldDetector::Run({.Gauge = HoldGauge,
                            .Delay = holdCheckStartTime,
                            .FillTime = holdTime,
                            .IsStillOn = [this] { return IsOverSlot; },
                            .Recognised = [this] { StartDetectHold(); }});
}

Routine UIEventTrigger::OnHoldButton() { co_await NextFrame(); }

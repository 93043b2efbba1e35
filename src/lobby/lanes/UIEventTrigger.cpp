#include "lobby/lanes/UIEventTrigger.h"

#include "engine/input/Input.h"
#include "engine/ui/Controls.h"

using engine::Pointer;

namespace {

// A hard press is a hold at once, on screens that can tell.
bool IsForceTouch() {
  constexpr float kForceShare = 0.75f;
  const float pressure = engine::Input::TouchPressure();
  return pressure > 1 && pressure >= kForceShare * engine::Input::MaxTouchPressure;
}

}  // namespace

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

void UIEventTrigger::OnPointer(Pointer event, const engine::PointerData& data) {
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

engine::Routine UIEventTrigger::CheckHold() {
  HoldGauge->SetValue(0);
  for (float timer = 0; IsOverSlot;) {
    co_await engine::NextFrame();
    if (!IsOverSlot) break;

    timer += engine::Clock::RealDelta();
    if (IsForceTouch() || timer >= holdCheckStartTime + holdTime) {
      HoldGauge->Host()->SetActive(false);
      HoldGauge->SetValue(0);
      StartDetectHold();
      break;
    }
    if (timer > holdCheckStartTime) {
      HoldGauge->Host()->SetActive(true);
      HoldGauge->SetValue((timer - holdCheckStartTime) / holdTime);
    }
  }
  HoldGauge->Host()->SetActive(false);
}

engine::Routine UIEventTrigger::OnHoldButton() { co_await engine::NextFrame(); }

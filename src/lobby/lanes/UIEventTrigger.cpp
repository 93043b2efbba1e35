#include "lobby/lanes/UIEventTrigger.h"

<<<<<<< HEAD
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
=======
#include "lobby/lanes/HoldDetector.h"

using namespace engine;
>>>>>>> e5dc235 (Declare the lane slots, the mutant machine and the tutorial, and add the drag-and-hold base)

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

<<<<<<< HEAD
void UIEventTrigger::OnPointer(Pointer event, const engine::PointerData& data) {
=======
void UIEventTrigger::OnPointer(Pointer event, const PointerData& data) {
>>>>>>> e5dc235 (Declare the lane slots, the mutant machine and the tutorial, and add the drag-and-hold base)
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

<<<<<<< HEAD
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
=======
Routine UIEventTrigger::CheckHold() {
  return HoldDetector::Run({.Gauge = HoldGauge,
                            .Delay = holdCheckStartTime,
                            .FillTime = holdTime,
                            .IsStillOn = [this] { return IsOverSlot; },
                            .Recognised = [this] { StartDetectHold(); }});
}

Routine UIEventTrigger::OnHoldButton() { co_await NextFrame(); }
>>>>>>> e5dc235 (Declare the lane slots, the mutant machine and the tutorial, and add the drag-and-hold base)

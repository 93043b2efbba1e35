/*
 * Passes pointer events on to the virtual hooks and runs the hold check for the subclasses. Hears
 * filters first, and drags get through only after InitializeDrag. StartCheckHold, called from a
 * subclass's press, runs a detector that watches IsOverSlot and reports back through
 * StartDetectHold.
 */
#include "lobby/lanes/UIEventTrigger.h"

#include "engine/ui/Ui.h"
#include "lobby/lanes/HoldDetector.h"

using namespace engine;

namespace {

// Each frame covers a share of the gap that is left, so the movement slows down and would only
// creep towards its goal. At 60 frames a second, rate 15 closes a quarter of the gap per frame and
// rate 40 two thirds. Within closeEnough the loop ends and the exact size is set.
Routine Resize(Ref<RectTransform> rect, Vec2 size, float rate, float closeEnough) {
  while (glm::distance(rect->Size(), size) > closeEnough) {
    rect->SetSize(Lerp(rect->Size(), size, Clock::RealDelta() * rate));
    co_await NextFrame();
  }
  rect->SetSize(size);
}

}  // namespace

Routine UIEventTrigger::openTo(Ref<RectTransform> rect, Vec2 size) {
  return Resize(rect, size, /*rate=*/15, /*closeEnough=*/0.02f);
}

Routine UIEventTrigger::shutTo(Ref<RectTransform> rect, Vec2 size) {
  return Resize(rect, size, /*rate=*/40, /*closeEnough=*/0.05f);
}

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
  // A second check running beside the first would drive the same gauge and could report the hold
  // twice.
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

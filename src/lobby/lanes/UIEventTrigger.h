// The base of the lobby's touch targets that are pressed, dragged or have a beast dropped on them. It hands
// its object's pointer events to the hooks below, and can tell a hold from a tap. What they mean is left to
// the subclass.
#pragma once

#include "engine/Engine.h"
#include "engine/ui/Pointer.h"

namespace engine {
class RectTransform;
class Slider;
}  // namespace engine

class UIEventTrigger : public engine::Component, public engine::PointerHandler {
 public:
  using PointerData = engine::PointerData;

  Ref<engine::Slider> HoldGauge;
  // The highlight that a subclass shows while the finger is over it.
  Ref<Object> TouchOverFXObj;

  // Subclasses set and clear these. Clearing IsOverSlot is how a hold is cancelled.
  bool IsOverSlot = false;
  bool IsButtonHold = false;
  // Where a subclass keeps what it drags, in the lobby's world units.
  engine::Box DragLimit;

  // Without this call the three drag hooks never run.
  void InitializeDrag() { hearsDrags = true; }

  virtual void OnPointerDownDelegate(const PointerData&) {}
  virtual void OnPointerEnterDelegate(const PointerData&) {}
  virtual void OnPointerExitDelegate(const PointerData&) {}
  virtual void OnPointerUpDelegate(const PointerData&) {}
  virtual void OnPointerBeginDragDelegate(const PointerData&) {}
  virtual void OnPointerDragDelegate(const PointerData&) {}
  virtual void OnPointerEndDragDelegate(const PointerData&) {}

  // Starts the hold detector afresh. Call it from the press.
  virtual void StartCheckHold();
  // The press has become a hold.
  virtual void StartDetectHold() { IsButtonHold = true; }
  virtual void OnHoldAction() { StartRoutine(OnHoldButton()); }
  virtual engine::Routine CheckHold();
  virtual engine::Routine OnHoldButton();

  bool Hears(engine::Pointer event) const override;
  void OnPointer(engine::Pointer event, const PointerData& data) override;

 protected:
  // A drop target opens up under a held beast, and snaps shut again.
  static engine::Routine openTo(Ref<engine::RectTransform> rect, Vec2 size);
  static engine::Routine shutTo(Ref<engine::RectTransform> rect, Vec2 size);

  // Real seconds until the gauge appears, and that it then takes to fill.
  float holdCheckStartTime = 0.3f;
  float holdTime = 0.33f;

 private:
  bool hearsDrags = false;
  engine::NotCloned<engine::RoutineHandle> holdCheck;
};

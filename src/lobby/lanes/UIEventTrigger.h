// The base of the lobby's widgets that are pressed, held, dragged or dropped on. It hands its object's
// pointer events to virtual functions and can detect a hold; what either means is up to the subclass.
#pragma once

#include "engine/Engine.h"
#include "engine/ui/Pointer.h"

namespace engine {
class Slider;
}

class UIEventTrigger : public engine::Component, public engine::PointerHandler {
 public:
  // Fills while a press is becoming a hold.
  Ref<engine::Slider> HoldGauge;
  // The highlight for a finger, or a dragged beast, over the widget.
  Ref<Object> TouchOverFXObj;

  // Subclasses set and clear these. Clearing IsOverSlot cancels a hold.
  bool IsOverSlot = false;
  bool IsButtonHold = false;
  // For subclasses that drag something, in the lobby's world.
  engine::Box DragLimit;

  // Until this is called, drags go to the widgets above.
  void InitializeDrag() { hearsDrags = true; }

  virtual void OnPointerDownDelegate(const engine::PointerData&) {}
  virtual void OnPointerEnterDelegate(const engine::PointerData&) {}
  virtual void OnPointerExitDelegate(const engine::PointerData&) {}
  virtual void OnPointerUpDelegate(const engine::PointerData&) {}
  virtual void OnPointerBeginDragDelegate(const engine::PointerData&) {}
  virtual void OnPointerDragDelegate(const engine::PointerData&) {}
  virtual void OnPointerEndDragDelegate(const engine::PointerData&) {}

  // Starts the hold detector, or starts it over.
  virtual void StartCheckHold();
  // The hold has been recognised.
  virtual void StartDetectHold() { IsButtonHold = true; }
  virtual void OnHoldAction() { StartRoutine(OnHoldButton()); }
  virtual engine::Routine CheckHold();
  virtual engine::Routine OnHoldButton();

  bool Hears(engine::Pointer event) const override;
  void OnPointer(engine::Pointer event, const engine::PointerData& data) override;

 protected:
  // Real seconds until the gauge shows, and from then until it is full.
  float holdCheckStartTime = 0.3f;
  float holdTime = 0.33f;

 private:
  bool hearsDrags = false;
  engine::NotCloned<engine::RoutineHandle> holdCheck;
};

// A lane slot's own hold detector. While a list is open and the slot takes no drops it is quick; over the
// pen, where a press may become a drag, it waits as long as the gear's slots do, and a hold that is
// recognised there ends the press, so that lifting the finger leaves the beast where it is.
#pragma once

#include "engine/Engine.h"

namespace engine {
class Slider;
}

class UIBeastLaneSlot;

class UIBeastLaneSlotHoldCheck : public engine::Component {
 public:
  Ref<engine::Slider> HoldGauge;
  Ref<UIBeastLaneSlot> Lane;

  bool IsEnable = false;
  bool IsOverSlot = false;
  bool IsButtonHold = false;

  // The slot passes these on.
  void OnPointerDown();
  void OnPointerEnter();
  void OnPointerUp() { IsOverSlot = IsButtonHold = false; }
  void OnPointerExit() { OnPointerUp(); }
  void OnPointerBeginDrag();

  void StartDetectHold();
  virtual void OnHold() {}
  virtual void StartCheckHold();
  virtual void OnHoldAction() { StartRoutine(OnHoldButton()); }
  virtual engine::Routine CheckHold();
  virtual engine::Routine OnHoldButton();

  void OnStart() override;

 private:
  static constexpr float holdCheckStartTime = 0.08f;
  static constexpr float holdTime = 0.1f;
  static constexpr float penHoldCheckStartTime = 0.3f;
  static constexpr float penHoldTime = 0.33f;

  // The slot takes drops, and so presses too.
  bool isOverPen() const;

  engine::NotCloned<engine::RoutineHandle> holdCheck;
};

// Opens the figures of the held slot's beast.
class UILaneBeastInfo : public UIBeastLaneSlotHoldCheck {
 public:
  void OnHold() override;
};

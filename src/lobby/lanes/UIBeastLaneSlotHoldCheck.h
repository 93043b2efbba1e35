// A lane slot's own, quick hold detector. It is on while a list is open and the slot takes no drops.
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

  engine::NotCloned<engine::RoutineHandle> holdCheck;
};

// Opens the figures of the held slot's beast.
class UILaneBeastInfo : public UIBeastLaneSlotHoldCheck {
 public:
  void OnHold() override;
};

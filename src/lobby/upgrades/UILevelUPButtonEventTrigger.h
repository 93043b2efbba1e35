// Press and hold on a button: a gauge fills, and then the button clicks by itself until the finger lifts.
#pragma once

#include "engine/Engine.h"

namespace engine {
class Button;
class Slider;
struct PointerData;
}  // namespace engine

// Detects the hold, and repeats nothing.
class UILevelUPButtonEventTrigger : public engine::Component {
 public:
  Ref<engine::Slider> HoldGauge;
  Ref<engine::Button> LevelUPButton;

  // The repeat is running. Clear it to end the repeat under a finger that stays down.
  bool IsButtonHold = false;

  void OnStart() override;
  void OnDisabled() override { endHold(); }

 protected:
  virtual void OnPointerDownDelegate(const engine::PointerData& data);
  virtual engine::Routine OnHoldButton();
  virtual void OnPointerExitDelegate(const engine::PointerData& data) { endHoldOffButton(data); }
  virtual void OnPointerUpDelegate(const engine::PointerData&) { endHold(); }
  virtual void OnPointerCancelDelegate(const engine::PointerData&) { endHold(); }
  virtual void OnPointerHoldDelegate(const engine::PointerData& data) { endHoldOffButton(data); }

  // Skipped while the button is disabled.
  void click();

 private:
  // The gauge appears after the first, and takes the second to fill.
  static constexpr float holdCheckStartTime = 0.15f, holdTime = 0.6f;

  engine::Routine CheckHold();
  void endHold();
  void endHoldOffButton(const engine::PointerData& data);

  bool startHold = false;
};

// Repeats by frames, and ends up clicking in every one.
class UIBeastLevelUPEventTrigger : public UILevelUPButtonEventTrigger {
 public:
  // Starts slowly, for what is precious.
  bool IsAccelType = false;

 protected:
  engine::Routine OnHoldButton() override;

 private:
  int framesAfterClick(int clicks) const;
};

// Repeats five times a second.
class UIGetRewardEventTrigger : public UILevelUPButtonEventTrigger {
 protected:
  engine::Routine OnHoldButton() override;
};

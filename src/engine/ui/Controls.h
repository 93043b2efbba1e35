// Buttons, toggles and sliders.
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"

namespace engine {

class Control : public Widget, public PointerHandler {
 public:
  // While false it ignores the player, but still takes the touch and obeys code.
  bool Interactable = true;
  // Draws everything at and below it grey while it is not interactable.
  bool GreysOut = false;
  // The image that stands for it, for code that tints it.
  Ref<engine::Image> Image;

  // How large it is drawn at this moment. Its object's own scale is left alone.
  virtual float DrawnScale() const { return 1; }
};

class Button : public Control {
 public:
  // Raise it to click from code.
  Event<> OnClick;
  // Its drawn size under the finger.
  float PressedScale = 0.93f;

  float DrawnScale() const override;
  bool Hears(Pointer event) const override;
  void OnPointer(Pointer event, const PointerData& data) override;
  void OnDisabled() override;

 protected:
  virtual void clicked() { OnClick.Raise(); }

 private:
  void setSquashed(bool squashed);

  bool isPressed = false, isSquashed = false;
  double squashChangedAt = -1;
};

class Toggle : public Button {
 public:
  // Shown while it is on.
  Ref<Object> Mark;
  Event<bool> OnValueChanged;

  bool IsOn() const { return isOn; }
  void SetOn(bool on);

 private:
  void clicked() override;

  bool isOn = false;
};

// Also every gauge: one that is not interactable leaves the finger to what lies above it.
class Slider : public Control {
 public:
  enum class Direction { Right, Left, Up, Down };

  // Stretched across its share of its parent; or, when it has a filled image, that is filled.
  Ref<RectTransform> Fill;
  // Anchored at the value's place across its parent.
  Ref<RectTransform> Handle;
  Direction Grows = Direction::Right;
  float Min = 0, Max = 1;
  bool WholeNumbers = false;
  // For changes by the player and by code alike.
  Event<float> OnValueChanged;

  float Value() const { return value; }
  // Kept within the range.
  void SetValue(float newValue);
  // The value as 0 to 1.
  float Share() const;

  bool Hears(Pointer event) const override;
  void OnPointer(Pointer event, const PointerData& data) override;

 private:
  int axis() const { return Grows == Direction::Up || Grows == Direction::Down; }
  bool isReversed() const { return Grows == Direction::Left || Grows == Direction::Down; }
  void show();

  float value = 0, shownShare = -1;
};

}  // namespace engine

/*
 * Turns pointer events into squashes, clicks, switches and slider values. A button passes a click
 * to clicked(), which a toggle overrides to flip itself first. Slider drags and code both go
 * through SetValue, which limits the value, updates the fill and handle, and only then tells
 * listeners.
 */
#include "engine/ui/Controls.h"

#include "engine/base/Clock.h"
#include "engine/scene/Object.h"

namespace engine {

// Worked out from the clock when drawn, so a button costs nothing between frames.
float Button::DrawnScale() const {
  constexpr float kSquashTime = 0.05f, kSpringTime = 0.25f;
  float elapsed = static_cast<float>(Clock::RealTime() - squashChangedAt);
  if (isSquashed) return Lerp(1, PressedScale, elapsed / kSquashTime);
  if (elapsed >= kSpringTime) return 1;
  float t = elapsed / kSpringTime;
  // A fading cosine that overshoots once. From 0.93 it passes 1 at t = 1/3, reaches about 1.023 at
  // t = 2/3 and ends at 1.
  return 1 + (PressedScale - 1) * (1 - t) * std::cos(t * 1.5f * kPi);
}

bool Button::Hears(Pointer event) const {
  using enum Pointer;
  return event == Enter || event == Down || event == Up || event == Click || event == Exit;
}

void Button::OnPointer(Pointer event, const PointerData&) {
  if (event == Pointer::Down) isPressed = Interactable;
  if (event == Pointer::Up) isPressed = false;
  // Exit keeps isPressed, so a finger that slides off and comes back squashes the button again.
  setSquashed(isPressed && event != Pointer::Exit);
  if (event == Pointer::Click && Interactable) clicked();
}

void Button::OnDisabled() {
  isPressed = isSquashed = false;
  // Far enough back that the spring is over, so it reappears at rest.
  squashChangedAt = -1;
}

void Button::setSquashed(bool squashed) {
  if (std::exchange(isSquashed, squashed) != squashed) squashChangedAt = Clock::RealTime();
}

void Toggle::SetOn(bool on) {
  // Set even when the value stays the same, so SetOn(false) also hides a mark that starts out
  // shown.
  if (Mark) Mark->SetActive(on);
  if (std::exchange(isOn, on) != on) OnValueChanged.Raise(on);
}

void Toggle::clicked() {
  SetOn(!isOn);
  OnClick.Raise();
}

void Slider::SetValue(float newValue) {
  if (WholeNumbers) newValue = RoundHalfEven(newValue);
  // Written so that the 0 / 0 of an empty goal comes out as the minimum.
  newValue = newValue > Min ? std::min(newValue, Max) : Min;
  bool changed = std::exchange(value, newValue) != newValue;
  // Value and picture are up to date before listeners run.
  show();
  if (changed) OnValueChanged.Raise(value);
}

float Slider::Share() const { return Max > Min ? Clamp01((value - Min) / (Max - Min)) : 0; }

bool Slider::Hears(Pointer event) const {
  return Interactable && (event == Pointer::Down || event == Pointer::Drag);
}

void Slider::OnPointer(Pointer, const PointerData& data) {
  auto moving = Handle ? Handle : Fill;
  auto track = moving ? moving->Host()->Parent()->Get<RectTransform>() : Rect();
  Box box = track->LocalBox();
  // On a track from -100 to 100, a touch at 50 gives 150 / 200 = 0.75. Beyond the ends, SetValue
  // limits it.
  float share = (track->Host()->World().Undo({data.world, 0})[axis()] - box.min[axis()]) / box.Size()[axis()];
  SetValue(Lerp(Min, Max, isReversed() ? 1 - share : share));
}

void Slider::show() {
  float share = Share();
  // shownShare starts at -1, which no share equals, so the first call always goes on.
  if (share == std::exchange(shownShare, share)) return;
  float edge = isReversed() ? 1 - share : share;
  if (Fill) {
    if (auto image = Fill->Host()->Get<engine::Image>(); image && image->Fill != Image::FillMethod::None) {
      // The image's fill method has its own direction, so it takes the share, not the edge.
      image->FillAmount = share;
    } else {
      Vec2 min(0), max(1);
      (isReversed() ? min : max)[axis()] = edge;
      Fill->SetAnchors(min, max);
    }
  }
  if (Handle) {
    Vec2 anchor(0.5f);
    anchor[axis()] = edge;
    Handle->SetAnchors(anchor, anchor);
  }
}

}  // namespace engine

// A deeper press, for the buttons that cost money.
#pragma once

#include "engine/ui/Controls.h"

// Shrinks its object to 0.8 of its starting size on Down and restores it on Up. OnStart records
// that size and sets the Button's own PressedScale to 1, so that the two effects do not combine.
class ButtonExtension : public engine::Component, public engine::PointerHandler {
 public:
  void OnStart() override {
    tempScale = Host()->LocalScale();
    if (const auto button = Host()->Get<engine::Button>()) button->PressedScale = 1;
  }

  bool Hears(engine::Pointer event) const override {
    return event == engine::Pointer::Down || event == engine::Pointer::Up;
  }

  void OnPointer(engine::Pointer event, const engine::PointerData&) override {
    constexpr float kPressed = 0.8f;
    Host()->SetLocalScale(Vec3(tempScale * (event == engine::Pointer::Down ? kPressed : 1.f), 1));
  }

 private:
  Vec2 tempScale{1};
};

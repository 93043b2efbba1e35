// Makes its button bounce once, in real time, and says when that is over.
#pragma once

#include "engine/Engine.h"

class UIButtonAnimation : public engine::Component {
 public:
  Action OnFinish;

  void Play() { engine::StartGlobalRoutine(bounce(Host()), OnFinish); }

 private:
  // Global, so that it also ends when the button's tab is left meanwhile.
  static engine::Routine bounce(Ref<Object> button) {
    constexpr float kSeconds = 0.22f, kSwell = 0.25f;

    for (float t = 0; t < kSeconds; t += engine::Clock::RealDelta()) {
      button->SetLocalScale(1 + kSwell * std::sin(engine::kPi * t / kSeconds));
      co_await engine::NextFrame();
    }
    button->SetLocalScale(1);
  }
};

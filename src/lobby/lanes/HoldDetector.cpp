/*
 * Counts real time while IsStillOn holds, fills the gauge once Delay has passed, and calls
 * Recognised at most once per run.
 */
#include "lobby/lanes/HoldDetector.h"

#include "engine/input/Input.h"
#include "engine/ui/Controls.h"

using namespace engine;

namespace {

bool isPressedHard() {
  constexpr float kHardShare = 0.75f;
  const float pressure = Input::TouchPressure();
  return Input::TouchCount() > 0 && pressure > 1 && pressure >= kHardShare * Input::MaxTouchPressure;
}

}  // namespace

Routine HoldDetector::Run(HoldDetector hold) {
  const auto gauge = hold.Gauge->Host();
  hold.Gauge->SetValue(0);

  float timer = 0;
  while (hold.IsStillOn()) {
    co_await NextFrame();
    timer += Clock::RealDelta();
    // Asked again because the finger may have left during the wait.
    if (!hold.IsStillOn()) break;

    if (isPressedHard() || timer >= hold.Delay + hold.FillTime) {
      gauge->SetActive(false);
      hold.Gauge->SetValue(0);
      hold.Recognised();
      break;
    }
    // With a Delay of 0.1 and a FillTime of 0.33, the gauge is half full at 0.265 s.
    if (timer > hold.Delay) {
      gauge->SetActive(true);
      hold.Gauge->SetValue((timer - hold.Delay) / hold.FillTime);
    }
  }
  gauge->SetActive(false);
}

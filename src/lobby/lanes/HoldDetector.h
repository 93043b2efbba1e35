// Tells a hold from a tap, in real time, and shows its progress on a gauge.
#pragma once

#include "engine/Engine.h"

namespace engine {
class Slider;
}

struct HoldDetector {
  Ref<engine::Slider> Gauge;
  // Seconds until the gauge appears, and seconds that it takes to fill.
  float Delay = 0, FillTime = 0;
  // The hold is given up as soon as this answers false.
  std::function<bool()> IsStillOn;
  Action Recognised;

  // A hard press counts as a hold at once.
  static engine::Routine Run(HoldDetector hold);
};

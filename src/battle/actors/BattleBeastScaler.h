// How large each beast is shown in battle. There is one, GameHost::BattleBeastScaler.
#pragma once

#include "engine/base/Math.h"

class BattleBeastScaler {
 public:
  static constexpr float GAUGE_DEFAULT_SCALE = 0.15f;

  Vec3 FindBeastScale(int beastID) const;
  // Makes up for the beast's scale, so that all gauges are of one size.
  Vec3 FindBeastGaugeScale(int beastID) const;
};

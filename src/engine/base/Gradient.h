// Colours spaced evenly from 0 to 1, blending into one another.
#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace engine {

struct Gradient {
  std::vector<Color> Colors{kWhite};

  Color Evaluate(float share) const {
    const size_t last = Colors.size() - 1;
    const float place = Clamp01(share) * static_cast<float>(last);
    const auto before = static_cast<size_t>(place);
    return Lerp(Colors.at(before), Colors.at(std::min(before + 1, last)), place - static_cast<float>(before));
  }
};

}  // namespace engine

// Descriptions and random picks for enumerations declared with ENUM.
#pragma once

#include <algorithm>

#include "engine/base/Clock.h"
#include "engine/base/Enum.h"
#include "engine/base/Random.h"

struct EnumExtensions {
  // An enumeration describes its values by a function EnumDescription(value) beside it. A value for which
  // that gives an empty text, or which has none, answers with its name.
  template <engine::NamedEnum T>
  static std::string GetDescription(T en) {
    if constexpr (requires { EnumDescription(en); }) {
      if (std::string description(EnumDescription(en)); !description.empty()) return description;
    }
    return engine::EnumName(en);
  }

  template <engine::NamedEnum T>
  static T RandomEnum() {
    return RandomEnum<T>(0, static_cast<int>(engine::EnumValues<T>().size()));
  }

  // The bounds are places among the values in ascending order, the upper one excluded. Bounds that lie
  // outside give the value 0. The draw is seeded by the clock and leaves the game's generator alone.
  template <engine::NamedEnum T>
  static T RandomEnum(int nMinValue, int nMaxValue) {
    std::vector<T> values = engine::EnumValues<T>();
    if (nMinValue < 0 || nMaxValue > std::ssize(values)) return T{};
    std::ranges::sort(values);
    engine::RandomSource source(engine::Clock::UtcNow().Ticks);
    return values.at(nMinValue + source.Bits() % std::max(nMaxValue - nMinValue, 1));
  }
};

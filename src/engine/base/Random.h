// Random numbers that come out the same on every machine for the same seed.
#pragma once

#include <cstdint>
#include <deque>

#include "engine/base/Math.h"

namespace engine {

class RandomSource {
 public:
  constexpr explicit RandomSource(uint64_t seed = 1) : state(seed) {}

  uint64_t Bits();
  // 0 to 1, both possible.
  float Value();

 private:
  uint64_t state;
};

// The one generator that the game's rules draw from. Mere decoration keeps a RandomSource of its own.
struct Random {
  static void Seed(int64_t seed);

  // 0 to 1, both possible.
  static float Value();
  // Both bounds are possible.
  static float Range(float min, float max);
  // `max` is excluded; an empty range gives `min`.
  static int Range(int min, int max);

  // Makes the next draws come out as these values of 0 to 1, for tests.
  static void Foretell(std::deque<float> values);
};

}  // namespace engine

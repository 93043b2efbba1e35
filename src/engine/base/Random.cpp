/*
 * Draws the game's random numbers from one shared generator, unless a test has queued values,
 * which are used up first. Seeding replaces the generator but leaves the queue alone.
 */
#include "engine/base/Random.h"

namespace engine {
namespace {

constinit RandomSource shared;

std::deque<float>& foretold() {
  static std::deque<float> values;
  return values;
}

}  // namespace

// SplitMix64: neighbouring seeds, such as two readings of the clock, give unrelated runs.
uint64_t RandomSource::Bits() {
  uint64_t z = state += 0x9e3779b97f4a7c15;
  z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
  z = (z ^ z >> 27) * 0x94d049bb133111eb;
  return z ^ z >> 31;
}

// The top 24 bits fit a float exactly, and dividing by the largest such number lets 1 itself come
// out.
float RandomSource::Value() { return static_cast<float>(Bits() >> 40) / static_cast<float>((1 << 24) - 1); }

void Random::Seed(int64_t seed) { shared = RandomSource(static_cast<uint64_t>(seed)); }

float Random::Value() {
  if (foretold().empty()) return shared.Value();
  float value = foretold().front();
  foretold().pop_front();
  return value;
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int max) {
  // Taken in 64 bits, since the distance between two ints can overflow an int.
  int64_t count = int64_t{max} - min;
  if (count <= 0) return min;
  int64_t step = foretold().empty() ? static_cast<int64_t>(shared.Bits() % static_cast<uint64_t>(count))
                                    : static_cast<int64_t>(double{Value()} * static_cast<double>(count));
  // The cap matters for a foretold 1: for 0 to 10 it gives step 10, which becomes 9. A foretold
  // 0.5 gives 5.
  return static_cast<int>(min + std::min(step, count - 1));
}

void Random::Foretell(std::deque<float> values) { foretold() = std::move(values); }

}  // namespace engine

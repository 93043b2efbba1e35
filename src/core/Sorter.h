// Shuffling with the game's generator.
#pragma once

#include <iterator>
#include <utility>

#include "engine/base/Random.h"

struct Sorter {
  // In place. Each element swaps with one drawn from the whole container.
  template <class Container>
  static Container& RandomSort(Container& items) {
    const int count = static_cast<int>(std::size(items));
    for (int i = 0; i < count; ++i) std::swap(items[i], items[engine::Random::Range(0, count)]);
    return items;
  }
};

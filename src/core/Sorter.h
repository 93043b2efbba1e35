// Shuffling with the game's generator, and ordering catalogues.
#pragma once

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/base/Random.h"

struct Sorter {
  // In place. Each element swaps with one drawn from the whole container.
  template <class Container>
  static Container& RandomSort(Container& items) {
    const int count = static_cast<int>(std::size(items));
    for (int i = 0; i < count; ++i) std::swap(items[i], items[engine::Random::Range(0, count)]);
    return items;
  }

  // Orders a catalogue by one member, keeping the first entry of each value.
  template <class Entry, class Key>
  static void SortDistinct(std::vector<Entry>& entries, Key Entry::* key) {
    std::ranges::stable_sort(entries, {}, key);
    entries.erase(std::ranges::unique(entries, {}, key).begin(), entries.end());
  }
};

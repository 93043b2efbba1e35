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

  // Draws `count` times, so an element may come twice. Nothing to draw from gives nothing.
  template <class Container>
  static Container RandomPicks(const Container& items, int count) {
    Container picks;
    const int size = static_cast<int>(std::size(items));
    for (int i = 0; i < count && size > 0; ++i) picks.push_back(items[engine::Random::Range(0, size)]);
    return picks;
  }
};

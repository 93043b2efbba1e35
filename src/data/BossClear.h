// A boss stage, and whether the player has beaten it.
#pragma once

#include <vector>

struct BossClear {
  int Stage = 0;
  bool IsClear = false;

  // The first sub-boss and every main boss, none cleared.
  static std::vector<BossClear> CreateBossClearContainer() {
    return {{100}, {200}, {400}, {600}, {800}, {1000}, {1200}, {1400}, {1600}, {1800}, {2000}};
  }
};

// The ids of what stands on the current stage. Nothing is listed by stage: an id is a kind's base, plus the
// theme (one for every 200 stages), plus the region (by the stage's place in its period of ten).
#pragma once

#include <cstdint>
#include <vector>

#include "data/eTroopRole.h"

class IDFinder {
 public:
  // 1000 to 9000, then 0 for the last theme.
  static int64_t ThemeID();
  // 100 the fields, 200 the way into the city, 300 the city, 400 the way out.
  static int64_t RegionID();
  static constexpr int MapUniqueId = 1;
  // 1 for a main boss, 2 for a sub-boss, else 0.
  static int BossUniqueID();

  static int FindCurrentStageMapID();
  static int FindCurrentStageBossID(int64_t stage);
  static std::vector<int> FindCurrentStageWreckIDs();
  static std::vector<int> FindCurrentStageBollardIDs();
  static std::vector<int> FindCurrentStageProbIDs();
  static std::vector<int> FindCurrentStageTroopIDsByRole(eTroopRole role);
  // The theme's wrecks and bollards that are rocks, not buildings.
  static std::vector<int> FindRockTypeWreckIDs();

  static bool IsMechaKaijuID(int beastID) { return beastID == 1000350 || beastID == 1000351; }

 private:
  // Neighbouring themes share their troops and props, under the id of the first of them.
  static int64_t getReprecentThemeID(int64_t theme);
  static bool isSpaceTheme(int64_t theme);
};

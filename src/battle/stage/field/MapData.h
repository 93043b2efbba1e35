// The four parts of the world, each with an army and shots of its own.
#pragma once

#include <array>
#include <cstdint>

#include "engine/base/Enum.h"

// The value is the part's last stage.
ENUM(eMapTheme, Earth = 600, Universe = 1200, Space = 1600, Evil = 2000);

struct MapInfo {
  eMapTheme Theme;
};

class MapData {
 public:
  eMapTheme GetCurrentStageMapTheme(int64_t curStage) const {
    for (const MapInfo& info : mapInfos) {
      if (curStage <= static_cast<int>(info.Theme)) return info.Theme;
    }
    return eMapTheme::Earth;
  }

 private:
  std::array<MapInfo, 4> mapInfos{
      {{eMapTheme::Earth}, {eMapTheme::Universe}, {eMapTheme::Space}, {eMapTheme::Evil}}};
};

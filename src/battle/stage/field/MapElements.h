// The catalogue of maps, and the zones that every map shares.
#pragma once

#include <vector>

#include "core/assets/Asset.h"
#include "engine/scene/Ref.h"

class WreckSpawnZones;

class MapElements : public Asset {
 public:
  struct MapSet {
    int SubId = 0;
    Ref<Object> MapTemplate;
  };

  std::vector<MapSet> mapSets;
  std::vector<MapSet> bossMapSets;
  Ref<WreckSpawnZones> wreckSpawnZones;

  // Keeps the first set of each id, fills GameData::MapDic, and measures the zones.
  void InitializeElement();
};

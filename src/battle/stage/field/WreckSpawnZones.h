// Where things stand on a stage: four zones from left to right, one for each wreck, and the boss's place. It
// is App::Instance()->MapElements->wreckSpawnZones.
#pragma once

#include <vector>

#include "data/eSpawnArea.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

ENUM(eBattleZone, BattleZone1, BattleZone2, BattleZone3, BattleZone4);

// World x, and a height above the bottom of the battle band.
struct SpawnArea {
  float MinPosX = 0, MaxPosX = 0, PosY = 0;

  float Width() const { return MaxPosX - MinPosX; }
  float Center() const { return (MinPosX + MaxPosX) / 2; }
};

// A marker stands at its area's right edge, and its x scale is the area's width. Any may be missing.
struct BattleZone {
  Ref<Object> ProbArea, TroopFrontArea, WreckArea, TroopBehindArea;
};

class WreckSpawnZones : public engine::Component {
 public:
  std::vector<BattleZone> BattleZones;
  Ref<Object> BossArea;

  void Initialize();

  // Both throw for an area without a marker.
  SpawnArea GetSpawnArea(eBattleZone zoneType, eSpawnArea wreckType) const;
  Vec3 GetSpawnPosition(eBattleZone zoneType, eSpawnArea wreckType) const;

 private:
  Dictionary<eBattleZone, Dictionary<eSpawnArea, SpawnArea>> SpawnAreaDic;
};

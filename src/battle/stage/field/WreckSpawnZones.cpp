/*
 * Turns each zone's markers into x ranges and heights once, then serves them as areas or as a
 * centre position. Initialize must run before either getter.
 */
#include "battle/stage/field/WreckSpawnZones.h"

#include "battle/stage/field/BattleMapGenerator.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "engine/scene/Object.h"

void WreckSpawnZones::Initialize() {
  // Gives every zone an entry, so the At below finds one for each zone index.
  for (const eBattleZone zone : engine::EnumValues<eBattleZone>()) SpawnAreaDic.Set(zone, {});

  for (int i = 0; i < std::ssize(BattleZones); ++i) {
    auto& areas = SpawnAreaDic.At(static_cast<eBattleZone>(i));
    const auto record = [&areas](eSpawnArea area, Ref<Object> marker) {
      if (!marker) return;
      const Vec3 rightEdge = marker->Position();
      // A marker at x 12 with scale 4 covers 8 to 12, with its centre at 10.
      areas.Add(area, {rightEdge.x - marker->LocalScale().x, rightEdge.x, rightEdge.y});
    };
    record(eSpawnArea::Prob, BattleZones[i].ProbArea);
    record(eSpawnArea::FrontTroop, BattleZones[i].TroopFrontArea);
    record(eSpawnArea::Wreck, BattleZones[i].WreckArea);
    record(eSpawnArea::BehindTroop, BattleZones[i].TroopBehindArea);
  }
}

SpawnArea WreckSpawnZones::GetSpawnArea(eBattleZone zoneType, eSpawnArea wreckType) const {
  return SpawnAreaDic.At(zoneType).At(wreckType);
}

// The stored height is relative, so the map's own y is added here; GetSpawnArea returns it without
// that.
Vec3 WreckSpawnZones::GetSpawnPosition(eBattleZone zoneType, eSpawnArea wreckType) const {
  const SpawnArea area = GetSpawnArea(zoneType, wreckType);
  return {area.Center(), GameHost::BattleMapGenerator->MapLocalPosY() + area.PosY, 0};
}

/*
 * Merges both map lists into one dictionary: ordinary maps get their type by id, boss maps from
 * the list they are in.
 */
#include "battle/stage/field/MapElements.h"

#include "battle/stage/field/WreckSpawnZones.h"
#include "core/GameHost.h"
#include "core/Sorter.h"
#include "data/GameData.h"

void MapElements::InitializeElement() {
  Sorter::SortDistinct(mapSets, &MapSet::SubId);
  Sorter::SortDistinct(bossMapSets, &MapSet::SubId);

  auto& maps = GameHost::GameDB->MapDic;
  for (const auto& [id, map] : mapSets) maps.Add(id, {GameData::GetMapTypeById(id), map});
  // Both lists share one set of keys, so an id may be in only one.
  for (const auto& [id, map] : bossMapSets) maps.Add(id, {eMapType::Boss, map});

  wreckSpawnZones->Initialize();
}

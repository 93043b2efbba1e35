/*
 * Gathers the places of each layout by lane, draws random layouts for a stage's zones and picks
 * which places in a layout are used. InitializeElement must run before any layout is asked for
 * units, because it fills the lane lists.
 */
#include "battle/stage/field/SpawnTemplate.h"

#include "battle/stage/field/BattleTroopGenerator.h"
#include "core/Sorter.h"
#include "data/GameData.h"
#include "engine/Engine.h"

using engine::Random;

void SpawnTemplate::Initialize() {
  for (int lane = 0; lane < std::ssize(UnitOwnerLanes); ++lane) {
    // at() throws on a sixth lane.
    SpawnUnitByLaneDic.at(lane) = UnitOwnerLanes[lane]->GetAllInChildren<SpawnUnit>();
    for (const auto& unit : SpawnUnitByLaneDic[lane]) unit->OwnerLane = lane;
  }
}

int SpawnTemplate::TotalSpawnUnitCount() const {
  int total = 0;
  for (const Units& lane : SpawnUnitByLaneDic) total += std::ssize(lane);
  return total;
}

SpawnTemplate::Units SpawnTemplate::CreateRandomOrderSpawnUnits(int64_t stage, eSpawnArea where) const {
  Units units;
  for (const Units& lane : SpawnUnitByLaneDic) units.insert(units.end(), lane.begin(), lane.end());
  // Cutting before the shuffle drops places from the last lanes. createCount never exceeds the
  // total, so no null places are added.
  units.resize(createCount(stage, where));
  return Sorter::RandomSort(units);
}

// Troop areas follow the stage's count, capped by the places there are. Other areas get at least
// half: 9 places give 4 to 8, as the upper bound is exclusive.
int SpawnTemplate::createCount(int64_t stage, eSpawnArea where) const {
  const int total = TotalSpawnUnitCount();
  if (where != eSpawnArea::FrontTroop && where != eSpawnArea::BehindTroop)
    return Random::Range(total / 2, total);
  // Up to a tenth stay away.
  const int wanted = std::min(total, GameData::GetRelevantTroopCount(stage, where));
  // With 30 wanted, 0 to 2 are taken off, leaving 28 to 30.
  return wanted - Random::Range(0, wanted / 10);
}

void SpawnTemplateElements::InitializeElement() {
  for (const Templates* kind : {&troopLargeZoneTemplates, &troopSmallZoneTemplates, &probZoneTemplates}) {
    for (const auto& layout : *kind) layout->Initialize();
  }
}

SpawnTemplateElements::Templates SpawnTemplateElements::FindTemplateByWreckCount(eSpawnArea where,
                                                                                 int wreckCount) const {
  switch (where) {
    case eSpawnArea::Prob:
      return Sorter::RandomPicks(probZoneTemplates, wreckCount);
    case eSpawnArea::FrontTroop:
      return Sorter::RandomPicks(troopLargeZoneTemplates, wreckCount);
    // With 3 wrecks, 2 layouts are drawn before the flyer stages and 3 from then on.
    case eSpawnArea::BehindTroop:
      return Sorter::RandomPicks(troopSmallZoneTemplates,
                                 BattleTroopGenerator::IsFlyTroopStage() ? wreckCount : wreckCount - 1);
    default:
      return {};
  }
}

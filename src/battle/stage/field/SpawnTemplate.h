// Layouts of the places where troops and props stand within one zone of a stage.
#pragma once

#include <array>
#include <vector>

#include "core/assets/Asset.h"
#include "data/eSpawnArea.h"
#include "engine/scene/Component.h"

// One place. Its local x counts from the middle of the zone's area.
class SpawnUnit : public engine::Component {
 public:
  int OwnerLane = 0;
};

class SpawnTemplate : public engine::Component {
 public:
  using Units = std::vector<Ref<SpawnUnit>>;

  // At most five, each with that lane's units below it.
  std::vector<Ref<Object>> UnitOwnerLanes;
  std::array<Units, 5> SpawnUnitByLaneDic;

  void Initialize();
  int TotalSpawnUnitCount() const;
  // As many as the stage calls for, shuffled. The front lanes fill first.
  Units CreateRandomOrderSpawnUnits(int64_t stage, eSpawnArea where) const;

 private:
  int createCount(int64_t stage, eSpawnArea where) const;
};

// The catalogue of layouts: App::Instance()->SpawnElements.
class SpawnTemplateElements : public Asset {
 public:
  using Templates = std::vector<Ref<SpawnTemplate>>;

  // For troops in front of a wreck, troops behind it, and props.
  Templates troopLargeZoneTemplates, troopSmallZoneTemplates, probZoneTemplates;

  void InitializeElement();
  // One for each zone, from the left. Until troops can fly, nobody stands behind the last wreck.
  Templates FindTemplateByWreckCount(eSpawnArea where, int wreckCount) const;
};

// Lays the current stage's map along the battle band. Stages of one theme and kind share one map object.
#pragma once

#include <vector>

#include "battle/stage/field/MapData.h"
#include "data/eMapType.h"
#include "engine/base/Action.h"
#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

class MapMultiScroll;
struct MapDB;

class BattleMapGenerator {
 public:
  void Initialize();
  void Prepare();
  void ListenToStageChangeEvent() { Prepare(); }

  void SetCurrentStageMapPos(Vec3 mapPos);
  // Only on a boss map. `stageChange` is called when the fireworks are over.
  void StartBossClearFX(Action stageChange);

  eMapTheme GetCurrentStageMapTheme() const;
  // The bottom of the battle band, from which the zones' heights count.
  float MapLocalPosY() const;
  std::vector<Ref<MapMultiScroll>> MapMultiScrolls() const;

 private:
  bool needsNewMap(const MapDB& map) const;
  void createMap(const MapDB& map);

  Ref<Object> currentStageMapObj;
  Ref<Object> mapParentTransform;
  eMapType prevStageMapType = eMapType::City;
  int64_t prevThemeID = 0;
  MapData mapData;
};

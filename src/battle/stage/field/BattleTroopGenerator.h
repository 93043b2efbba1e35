// Posts a stage's troops in front of and behind its wrecks, and shares the stage's firepower among them.
#pragma once

#include <vector>

#include "data/eSpawnArea.h"
#include "engine/scene/Ref.h"

class SpawnTemplateElements;
class Troop;
class WreckSpawnZones;

class BattleTroopGenerator {
 public:
  static constexpr int FLY_TROOP_APPEAR_STAGE_NUM = 120;

  // Those that stand, and those that lie as debris until the stage ends.
  std::vector<Ref<Troop>> GenerateTroops, ReserveDestroyTroops;
  int CurStageTotalTroopNum = 0;

  static bool IsFlyTroopStage();

  void Initialize();
  // After the wrecks. The first stage has no troops.
  void PrepareTroops();
  void ListenToStageChangeEvent();

  // The living ones.
  std::vector<Ref<Troop>> FindTroopsInRange(float startX, float endX) const;
  // Moves a burst troop from the first list to the second.
  void ReserveDestroy(Ref<Troop> troop);

 private:
  void createGroup(eSpawnArea where);
  static std::vector<int> pickMixedIDs(eSpawnArea where, int count);
  static int getFlyTroopCreateCount(eSpawnArea where);

  Ref<WreckSpawnZones> wreckSpawnZones;
  Ref<Object> troopParentTransform;
  const SpawnTemplateElements* spawnElements = nullptr;
};

// Scatters a stage's props along the road.
#pragma once

#include <vector>

#include "engine/scene/Ref.h"

class Prob;
class SpawnTemplateElements;
class WreckSpawnZones;

class BattleProbGenerator {
 public:
  // Those that stand, and those that lie as debris until the stage ends.
  std::vector<Ref<Prob>> GenerateProbs, ReserveDestroyProbs;

  void Initialize();
  // After the wrecks.
  void PrepareProbs();
  void ListenToStageChangeEvent();

  // The intact ones.
  std::vector<Ref<Prob>> FindProbInRange(float startX, float endX) const;
  // From the left.
  std::vector<Ref<Prob>> ClosestProbs() const;
  // Moves a prop that is about to burst from the first list to the second.
  void ReserveDestroy(Ref<Prob> prob);

 private:
  Ref<Object> probParent;
  Ref<WreckSpawnZones> wreckSpawnZones;
  const SpawnTemplateElements* spawnElements = nullptr;
};

// Builds what a stage has to topple, and answers every question about it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Ref.h"

class Wreck;
struct WreckStatus;

class BattleWreckGenerator {
 public:
  // From left to right: the bollards, the main building and, on a boss stage, the boss.
  std::vector<Ref<Wreck>> GenerateWrecks;

  void Initialize();
  void PrepareWrecks();
  void ListenToStageChangeEvent();

  // A wreck that is still sinking counts as live in these four.
  Ref<Wreck> FindMostLeftSideLiveWreck();
  Ref<Wreck> FindWreckInRange(float startX, float endX) const;
  bool IsWreckInRange(float rangeStartX, float rangeEndX) const;
  bool IsCollisionWreck(float attackerPosX, float range);

  // No hit points are left; and every wreck has also finished sinking.
  bool IsAllDeath() const;
  bool IsAllDeathState() const;

  // Nothing past the end.
  Ref<Wreck> Item(int index) const;
  // The boss does not count.
  int WreckCount() const;
  int64_t GetCrackTotalGoldByWreck() const;

 private:
  void addWreck(const std::vector<int>& candidateIDs);

  Ref<Wreck> mostLeftSideLiveWreck;
  Ref<Object> wrecksParentTransform;
};

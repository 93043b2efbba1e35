// Puts the boss on the field of every hundredth stage. It joins the end of the wreck list, and goes with the
// other wrecks.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

class Boss;
class Wreck;

class BattleBossGenerator {
 public:
  // Keeps adding to that very list.
  void Initialize(std::vector<Ref<Wreck>>& wrecks);
  void Prepare();
  void ListenToStageChangeEvent() { Prepare(); }
  // Last of all, when the rest of the stage stands.
  void PrepareBossPower();

  // Empty on other stages.
  Ref<Boss> CurStageBoss() const { return curStageBoss; }

 private:
  void createBoss();
  static Vec3 bossSpawnPos();

  Ref<Boss> curStageBoss;
  Ref<Object> parentTrans;
  std::vector<Ref<Wreck>>* wreckContainer = nullptr;
};

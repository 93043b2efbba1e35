// Bursts the troops around a falling wreck, one after another.
#pragma once

#include "battle/stage/projectile/RangeCreator.h"
#include "engine/scene/Component.h"

class BattleTroopGenerator;

class TroopRoutineProxy : public engine::Component {
 public:
  void Initialize();
  void ListenToStageChangeEvent() { StopAllRoutines(); }
  void BurstTroopInRangeByDelayTime(RangeXInfo rangeInfo) { StartRoutine(burstInTurn(rangeInfo)); }

 private:
  engine::Routine burstInTurn(RangeXInfo rangeInfo);

  BattleTroopGenerator* troopGenerator = nullptr;
};

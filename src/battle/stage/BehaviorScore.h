// How much each kind of report counts with the battle camera. There is one, GameHost::BehaviorScore.
#pragma once

#include "battle/stage/ScorePeriod.h"
#include "engine/base/Dictionary.h"

class BehaviorScore {
 public:
  Dictionary<eBehaviorState, ScorePeriod> ZoomInOutScorePeriods;
  Dictionary<eBehaviorState, ScorePeriod> CameraMoveScorePeriods;

  void Initialize();

  // The report of that kind, for something that happens at `position`. It is ready to be said.
  ScorePeriod Report(eCameraActType actType, eBehaviorState state, Vec3 position) const {
    const auto& table = actType == eCameraActType::Move ? CameraMoveScorePeriods : ZoomInOutScorePeriods;
    ScorePeriod report = table.At(state);
    report.Position = position;
    return report;
  }
};

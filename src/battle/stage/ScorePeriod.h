// What an actor reports to the battle camera, which follows the report with the best score.
#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Math.h"

ENUM(eBehaviorState, ToMove_Spawn, ToMove_CloseMove, ToMove_LongMove, ToMove_Escape, ToMove_CloseAttack,
     ToMove_LongAttack, ToMove_WreckDamage, ToMove_WreckDestroy, ToMove_Skill_Rush_Start,
     ToMove_Skill_Rush_Doing, ToMove_Skill_Attack, ToMove_Skill_Lethal_Slash, ToMove_Skill_Conqueror_Whim,
     ToZoom_Move, ToZoom_Attack, ToZoomOut_Boss, ToZoomOut_Skill_Lethal_Slash,
     ToZoomOut_Skill_Conqueror_Whim);

enum class eCameraActType { Move, ZoomInOut };

struct ScorePeriod {
  eBehaviorState State = eBehaviorState::ToMove_Spawn;
  int Score = 0;
  float Period = 0;  // seconds
  Vec3 Position{0};
};

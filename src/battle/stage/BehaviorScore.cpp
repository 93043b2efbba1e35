/*
 * Fills the camera's two score tables, each row filed under its own state. Report() copies a row
 * out of them, so Initialize() has to run first.
 */
#include "battle/stage/BehaviorScore.h"

void BehaviorScore::Initialize() {
  using enum eBehaviorState;
  constexpr ScorePeriod kZooms[] = {
      {ToZoom_Move, 50, 0.5f},
      {ToZoom_Attack, 100, 1},
      {ToZoomOut_Boss, 120, 1},
      {ToZoomOut_Skill_Lethal_Slash, 110, 1},
      {ToZoomOut_Skill_Conqueror_Whim, 110, 2.45f},
  };
  // While the camera moves, a lower score gives way: a spawn at 11 cannot draw it from a close
  // attack at 91.
  constexpr ScorePeriod kMoves[] = {
      {ToMove_Spawn, 11, 0.05f},
      {ToMove_CloseMove, 50, 0.3f},
      {ToMove_LongMove, 49, 0.3f},
      {ToMove_Escape, 10, 0},
      {ToMove_CloseAttack, 91, 2.8f},
      {ToMove_LongAttack, 92, 4.5f},
      {ToMove_WreckDamage, 90, 3.5f},
      {ToMove_WreckDestroy, 100, 3.2f},
      {ToMove_Skill_Rush_Start, 60, 1.75f},
      {ToMove_Skill_Rush_Doing, 59, 0.3f},
      {ToMove_Skill_Attack, 93, 2.3f},
      {ToMove_Skill_Lethal_Slash, 99, 1},
      {ToMove_Skill_Conqueror_Whim, 99, 2.45f},
  };
  for (const ScorePeriod& zoom : kZooms) ZoomInOutScorePeriods.Set(zoom.State, zoom);
  for (const ScorePeriod& move : kMoves) CameraMoveScorePeriods.Set(move.State, move);
}

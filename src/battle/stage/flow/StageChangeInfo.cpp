/*
 * Works out which stage follows from a kind of change, reading the player's progress and altering
 * nothing. Ordinary moves go through step and hundred-stage jumps through jump; a target that
 * neither accepts becomes stage 1.
 */
#include "battle/stage/flow/StageChangeInfo.h"

#include "core/GameHost.h"
#include "data/UserProperty.h"

std::optional<StageChangeData> StageChangeInfo::GetChangeStageNumber(eStageChangeType type) {
  using enum eStageChangeType;
  const auto to = [type](int64_t stage) { return StageChangeData{type, stage}; };

  switch (type) {
    case BattleStart:
      return to(UserProperty::CurrentStage);
    case Clear:
    case Ending:
    case FirstTimeAllStageClear:
      return to(step(STAGE_CHANGE_CLEAR));
    case ClearFail:
      return to(step(STAGE_CHANGE_CLEAR_FAIL));
    case CheatAdd10Stage:
      return to(step(CHEAT_STAGE_ADD_10));
    case CheatAdd100Stage:
      return to(step(CHEAT_STAGE_ADD_100));
    case JumpForward:
      return to(jump(STAGE_CHANGE_JUMP_FORWARD));
    case JumpBackward:
      return to(jump(STAGE_CHANGE_JUMP_BACKWARD));
    default:
      return std::nullopt;
  }
}

// A target out of range is not clamped: failing on stage 1 gives 0 and so 1 again, and passing the
// maximum starts over at 1.
int64_t StageChangeInfo::step(int increment) {
  const int64_t stage = UserProperty::CurrentStage + increment;
  return stage < 1 || stage > GameHost::MAX_OPEN_STAGE_NUMBER ? DEFAULT_STAGE_NUMBER : stage;
}

// Lands on the first stage of a hundred.
int64_t StageChangeInfo::jump(int increment) {
  // Forward, stages 1 and 100 become 100 and 199, and both land on 101. Backward, 250 becomes 248
  // and lands on 201, while 201 becomes 199 and lands on 101.
  int64_t stage = UserProperty::CurrentStage + increment;
  if (stage >= GameHost::MAX_OPEN_STAGE_NUMBER) return DEFAULT_STAGE_NUMBER;
  if (stage < 0) {
    // Leaving a stage records it as cleared, so only a player who has been there may come round the back.
    if (UserProperty::ClearAllStage != 1) return DEFAULT_STAGE_NUMBER;
    // Reached from stage 1, as 1 - 2 = -1. With a maximum of 2000 this gives 1998, which lands on
    // 1901.
    stage = GameHost::MAX_OPEN_STAGE_NUMBER + increment;
  }
  return stage / DIVIDE_DIGIT * DIVIDE_DIGIT + 1;
}

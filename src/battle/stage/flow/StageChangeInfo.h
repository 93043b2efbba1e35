// The ways in which a stage ends, and the stage that each leads to.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/Enum.h"

// What happened on the field.
ENUM(eBattleStageState, WreckDeath, LastBossDeath, BeastEscape, JumpForward, JumpBackward, Ending,
     Cheat10Stage, Cheat100Stage, CheatClearFail, ForceClear, FirstTimeAllStageClear);

// What follows from it.
ENUM(eStageChangeType, None, BattleStart, Clear, ClearFail, JumpForward, JumpBackward, CheatAdd10Stage,
     CheatAdd100Stage, Ending, FirstTimeAllStageClear);

struct StageChangeData {
  eStageChangeType StageChangeType;
  int64_t TargetStageNumber;
};

class StageChangeInfo {
 public:
  // From the current stage. Nothing for None.
  static std::optional<StageChangeData> GetChangeStageNumber(eStageChangeType type);

 private:
  static constexpr int DIVIDE_DIGIT = 100;
  static constexpr int STAGE_CHANGE_CLEAR = 1;
  static constexpr int STAGE_CHANGE_CLEAR_FAIL = -1;
  static constexpr int STAGE_CHANGE_JUMP_FORWARD = 99;
  static constexpr int STAGE_CHANGE_JUMP_BACKWARD = -2;
  static constexpr int CHEAT_STAGE_ADD_10 = 10;
  static constexpr int CHEAT_STAGE_ADD_100 = 100;
  static constexpr int DEFAULT_STAGE_NUMBER = 1;

  static int64_t step(int increment);
  static int64_t jump(int increment);
};

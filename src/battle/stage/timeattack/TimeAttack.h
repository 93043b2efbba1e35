// Times a run through one tier, from entering its first stage to clearing its last. The time so far is part
// of the player's state, so a run outlasts a restart.
#pragma once

#include "battle/stage/flow/StageChangeInfo.h"
#include "core/AppTimer.h"
#include "platform/store/TimeAttackData.h"

ENUM(eTimeAttackExecuteType, CheckStart, CheckResume, CheckCancel, CheckFinish, CheckContinuous,
     CheckCancel_StageWarp);
ENUM(eTimeAttackEventType, None, Start_EnterStartStage, Cancel_StageJump, Cancel_StageBreakaway,
     Finish_Complete, Finish_NotConnectService, Finish_NotConnectNetwork);
ENUM(eTimeAttackExecutorState, None, Ready, Recording);

struct TimeAttackEventData {
  eTimeAttackType Type;
  eTimeAttackEventType EventType = eTimeAttackEventType::None;
  int64_t MinStage = 0, MaxStage = 0;
  // Game minutes, for a finished run.
  double RecordMiniute = 0;
  // A start that takes up a run from before the game was closed, which is nothing new to announce.
  bool IsResumed = false;
};

class TimeAttack : public ITimer {
 public:
  static constexpr float RECORD_EMPTY = -1;

  // The tier that the next check is about.
  EntityTimeAttackData Data;
  eTimeAttackExecutorState state = eTimeAttackExecutorState::None;

  void Initialize();
  TimeAttackEventData CheckTimeAttack(eTimeAttackExecuteType type, int64_t curStage,
                                      const StageChangeData& target);

  void TimeAttackStart();
  void TimeAttackResume();
  // Returns the run's seconds.
  float TimeAttackFinish();
  void TimeAttackCancel();

  void OnTimer(float fCurrent, float fElapsed) override;
};

// Finds the stage's tier, and tells a start from a run that goes on or was saved.
class TimeAttackProxy {
 public:
  explicit TimeAttackProxy(TimeAttack& timeAttack) : m_iCurrentTimeAttack(timeAttack) {}

  // Nothing for a stage outside every tier.
  std::optional<TimeAttackEventData> CheckTimeAttack(eTimeAttackExecuteType type, int64_t curStage,
                                                     const StageChangeData& target);

 private:
  TimeAttack& m_iCurrentTimeAttack;
};

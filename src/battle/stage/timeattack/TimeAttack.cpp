/*
 * Decides whether a stage change starts, resumes, cancels or finishes a timed run, and drives the
 * stopwatch to match. The proxy picks the tier and refines the kind of check, then TimeAttack
 * tests it against the tier's bounds. Initialize must come before any check, because the checks
 * read the watch.
 */
#include "battle/stage/timeattack/TimeAttack.h"

#include "data/UserProperty.h"

using enum eTimeAttackExecuteType;

void TimeAttack::Initialize() {
  AppTimer::CreateStopWatch(*this);
  state = eTimeAttackExecutorState::Ready;
}

TimeAttackEventData TimeAttack::CheckTimeAttack(eTimeAttackExecuteType type, int64_t curStage,
                                                const StageChangeData& target) {
  using enum eTimeAttackEventType;

  TimeAttackEventData event{.Type = Data.Type, .MinStage = Data.Start, .MaxStage = Data.Finish};
  const bool isRunning = Watch->state == eAppTimerState::Start;
  if (type == CheckStart && target.TargetStageNumber == Data.Start) {
    TimeAttackStart();
    event.EventType = Start_EnterStartStage;
  } else if (type == CheckResume) {
    TimeAttackResume();
    event.EventType = Start_EnterStartStage;
    // A failure ends the run when it leads to the first stage or below. With a tier starting at
    // 100, falling to 101 keeps the time running and falling to 100 cancels it.
    event.IsResumed = true;
  } else if (type == CheckCancel && isRunning && target.TargetStageNumber <= Data.Start) {
    TimeAttackCancel();
    event.EventType = Cancel_StageBreakaway;
  } else if (type == CheckCancel_StageWarp && isRunning) {
    TimeAttackCancel();
    event.EventType = Cancel_StageJump;
  } else if (type == CheckFinish && isRunning && curStage == Data.Finish) {
    // Seconds become minutes: 5400 gives 90.
    event.RecordMiniute = TimeAttackFinish() / 60.0;
    event.EventType = Finish_Complete;
  }
  return event;
}

void TimeAttack::TimeAttackStart() {
  state = eTimeAttackExecutorState::Recording;
  Watch->Start();
}

void TimeAttack::TimeAttackResume() {
  state = eTimeAttackExecutorState::Recording;
  Watch->Resume(UserProperty::TimeAttackElapsedTime);
}

float TimeAttack::TimeAttackFinish() {
  // Read before the cancel, which resets the watch.
  const float seconds = Watch->elapsedTime;
  TimeAttackCancel();
  return seconds;
}

void TimeAttack::TimeAttackCancel() {
  // Without this, the next CheckStart would be taken for a saved run and resumed.
  UserProperty::TimeAttackElapsedTime = RECORD_EMPTY;
  state = eTimeAttackExecutorState::Ready;
  Watch->Reset();
}

void TimeAttack::OnTimer(float fCurrent, float fElapsed) {
  UserProperty::TimeAttackElapsedTime = fElapsed;
  TimeAttackUpdater.Raise(fCurrent, fElapsed);
}

std::optional<TimeAttackEventData> TimeAttackProxy::CheckTimeAttack(eTimeAttackExecuteType type,
                                                                    int64_t curStage,
                                                                    const StageChangeData& target) {
  const auto tier = TimeAttackType::OfStage(curStage);
  if (!tier) return std::nullopt;
  m_iCurrentTimeAttack.Data = *tier;

  // Recording is tested first, because a live run has a stored time too and would otherwise be
  // resumed over itself. CheckContinuous matches no branch in TimeAttack, so the event stays None
  // and the watch runs on.
  if (type == CheckStart && m_iCurrentTimeAttack.state == eTimeAttackExecutorState::Recording) {
    type = CheckContinuous;
  } else if (type == CheckStart && UserProperty::TimeAttackElapsedTime != TimeAttack::RECORD_EMPTY) {
    type = CheckResume;
  }
  return m_iCurrentTimeAttack.CheckTimeAttack(type, curStage, target);
}

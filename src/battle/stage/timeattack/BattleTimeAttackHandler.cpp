/*
 * Translates stage changes into time attack checks and passes the outcome to the stopwatch display
 * and the leaderboard. A change goes through CheckFor to the TimeAttackProxy, and process acts on
 * the event that comes back. Initialize has to run first, since it finds the display and starts
 * the executor.
 */
#include "battle/stage/timeattack/BattleTimeAttackHandler.h"

#include "battle/stage/SubScene_Battle.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "battle/stage/flow/StageChanger.h"
#include "battle/stage/timeattack/UITimeAttack.h"
#include "core/App.h"
#include "data/UserProperty.h"
#include "lobby/Scene_World.h"
#include "platform/store/GameService.h"

namespace {

std::optional<eTimeAttackExecuteType> CheckFor(eStageChangeType type) {
  using enum eStageChangeType;
  switch (type) {
    case BattleStart:
      return eTimeAttackExecuteType::CheckStart;
    case Clear:
    case FirstTimeAllStageClear:
      return eTimeAttackExecuteType::CheckFinish;
    case ClearFail:
      return eTimeAttackExecuteType::CheckCancel;
    case JumpForward:
    case JumpBackward:
    case CheatAdd10Stage:
    case CheatAdd100Stage:
      return eTimeAttackExecuteType::CheckCancel_StageWarp;
    // The remaining types have no bearing on a run, so the listener returns before it looks up a
    // target stage.
    default:
      return std::nullopt;
  }
}

}  // namespace

void BattleTimeAttackHandler::Initialize() {
  uiTimeAttack = GameHost::Bind->Battle->TimeAttack;
  // The display is captured by value, so uiTimeAttack must be set before this line.
  timeAttackExecutors.TimeAttackUpdater.Add(
      [ui = uiTimeAttack](float frame, float elapsed) { ui->SetTimeAttackElapsedText(frame, elapsed); });
  timeAttackExecutors.Initialize();
  // The subscription holds a bare this, so the handler has to outlive it.
  GameHost::StageChanger->OnWholeWreckDeathBraodcaster().Subscribe(
      [this](eStageChangeType type) { ListenToStageChangeEvent(type); });
}

void BattleTimeAttackHandler::ListenToStageChangeEvent(eStageChangeType type) {
  const auto check = CheckFor(type);
  if (!check) return;
  const StageChangeData target = StageChangeInfo::GetChangeStageNumber(type).value();
  if (const auto event = m_iCurrentTimeAttack.CheckTimeAttack(*check, UserProperty::CurrentStage, target)) {
    process(*event);
  }
}

// An event of type None matches no branch, and the display stays as it is. Display and leaderboard
// get the same minutes.
void BattleTimeAttackHandler::process(const TimeAttackEventData& event) const {
  using enum eTimeAttackEventType;
  if (event.EventType == Start_EnterStartStage) {
    uiTimeAttack->ShowRecordStartUI(event.MinStage, event.MaxStage, /*announce=*/!event.IsResumed);
  } else if (event.EventType == Cancel_StageJump || event.EventType == Cancel_StageBreakaway) {
    uiTimeAttack->ShowRecordCancelUI();
  } else if (event.EventType == Finish_Complete) {
    uiTimeAttack->ShowRecordFinishUI(event.MinStage, event.MaxStage, event.RecordMiniute);
    App::Instance()->GameService->SubmitTimeAttackRecord(event.Type, event.RecordMiniute);
  }
}

/*
 * Decides which jump buttons are visible and turns their clicks into stage events. A click goes
 * straight to StageChanger unless a time attack is being recorded, in which case a popup holds the
 * jump until the player agrees. Initialize must come first, as the other methods use the
 * references it fills in.
 */
#include "battle/stage/hud/UIStageSelector.h"

#include "battle/stage/SubScene_Battle.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "battle/stage/flow/StageChanger.h"
#include "battle/stage/hud/UIStageSelectorPopup.h"
#include "battle/stage/timeattack/UITimeAttack.h"
#include "data/UserProperty.h"
#include "engine/ui/Controls.h"
#include "lobby/Scene_World.h"

void UIStageSelector::Initialize() {
  m_kUITimerAttack = GameHost::Bind->Battle->TimeAttack;
  m_kRootForwardObject = m_kForwardButton->Host()->Parent();
  // Each call adds handlers, so a second Initialize would make one click ask for two jumps.
  m_kForwardButton->OnClick.Add([self = Ref(this)] { self->TryMoveStage(eBattleStageState::JumpForward); });
  m_kBackwardButton->OnClick.Add([self = Ref(this)] { self->TryMoveStage(eBattleStageState::JumpBackward); });
}

void UIStageSelector::CheckMovableStage() {
  // The whole selector is hidden at 599 cleared stages and shown at 600.
  const bool isEarned = UserProperty::MaxClearStage >= ACTIVE_CLEAR_STAGE;
  Host()->SetActive(isEarned);
  if (isEarned) CheckMovableForwardStage();
}

void UIStageSelector::CheckMovableForwardStage() {
  // The same flag lets a backward jump from stage 1 wrap round to the last hundred.
  m_kRootForwardObject->SetActive(UserProperty::ClearAllStage == 1);
}

void UIStageSelector::TryMoveStage(eBattleStageState eState) {
  // Captures only the direction, so it can outlive this call while the popup is open.
  const Action jump = [eState] { GameHost::StageChanger->CheckStageChange(eState, 0); };
  if (!m_kUITimerAttack->IsRecording) return jump();
  UIStageSelectorPopup::ShowPopupStageMove(jump, m_kUITimerAttack->activeMinStage,
                                           m_kUITimerAttack->activeMaxStage);
}

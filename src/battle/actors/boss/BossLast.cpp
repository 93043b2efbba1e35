/*
 * Gives the last boss his states and decides how his death goes on. Destroying plays the collapse
 * and hands over to Death at its first Doing. If the ending has not been seen, Death starts it
 * from Enter; otherwise Doing counts out the death scene and then reports the death to the stage
 * changer.
 */
#include "battle/actors/boss/BossLast.h"

#include "battle/actors/boss/BossStates.h"
#include "battle/stage/beasts/BattleBeastGenerator.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "battle/stage/flow/StageChanger.h"
#include "core/App.h"
#include "core/sound/SoundSystem.h"
#include "data/UserProperty.h"

namespace {

bool HasSeenEnding() { return UserProperty::ClearAllStage != -1; }

}  // namespace

void BossLast::InitializeFSMStates() {
  addBattleStates<BossStateBattle_GreenLight_Idle, BossStateBattle_LongAttack, BossStateBattle_AfterAttack,
                  BossStateBattle_Last_Destroying, BossStateBattle_Last_Death>();
}

void BossLast::ReadyFire(const BossSkillData& skill) {
  // The skill's type is the index into the durations, so a third skill would need a third entry;
  // at() throws without it.
  AttackDuration = ATTACK_DURATION.at(static_cast<int>(skill.SkillType));
  setBossPower(AttackCount);
}

void BossStateBattle_Last_Destroying::Enter() {
  wreck->SetAnimatorByDeath(true);
  GameHost::PlaySFX(eSFX_Priority::Normal, "Boss_2000_Destroying");
}

void BossStateBattle_Last_Destroying::Doing() {
  GameHost::BattleBeastGenerator->SetForceWaitingBeasts();
  wreck->SetCurrentState(ePawnState::Battle_Death);
}

void BossStateBattle_Last_Death::Enter() {
  // Behind a closing curtain the stage has been lost or left already.
  if (HasSeenEnding() || GameHost::IsStageChanging) return;

  // The ending leaves the stage by a change of its own, which marks no record.
  if (BossClear* record = UserProperty::GetCurStageBeforeBossClearInfo()) record->IsClear = true;
  GameHost::StageChanger->CheckStageChange(eBattleStageState::FirstTimeAllStageClear);
  App::Instance()->StartEnding();
}

void BossStateBattle_Last_Death::Doing() {
  constexpr float kDeathScene = 8;

  // Doing goes on running after the report, and the flag keeps the stage change from being asked
  // for twice. Before the ending has been seen there is nothing to count.
  if (!HasSeenEnding() || isFinishDestroyFX) return;
  elapsedTime += engine::Clock::Delta();
  if (elapsedTime <= kDeathScene) return;
  isFinishDestroyFX = true;
  GameHost::StageChanger->CheckStageChange(eBattleStageState::LastBossDeath);
}

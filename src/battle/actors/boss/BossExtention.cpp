/*
 * Lets a boss fight with skills drawn at random from the set that belongs to its ID. Fire picks
 * one, starts its animation and sound, gives the kind a chance to prepare, and leaves the timing
 * and the sweeps to a routine. That routine ends in the rest state unless the boss has fallen.
 */
#include "battle/actors/boss/BossExtention.h"

#include "battle/actors/boss/BossStates.h"
#include "battle/stage/beasts/BattleCamera.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "core/EnumExtensions.h"
#include "core/sound/SoundSystem.h"
#include "engine/animation/Animator.h"

void BossExtention::Initialize() {
  Boss::Initialize();
  initValues();
  InitializeState(ePawnState::Battle_Idle);
}

void BossExtention::InitializeFSMStates() {
  addBattleStates<BossStateBattle_GreenLight_Idle, BossStateBattle_LongAttack, BossStateBattle_AfterAttack>();
}

// Runs after Boss::Initialize, and needs Stat.ID to be set already to find the skills. The kind's
// SetAttackData supplies ranges, delays and the number of sweeps.
void BossExtention::initValues() {
  SetAttackData();
  attackRangeInfo = sweepRange();
  m_dicSkillDataSet = &BossSkillDataManager::Instance().GetSkillDataSet(Stat.ID);
  // Passes the boss's own reports, such as damage and destruction, on to the zoom camera.
  OnBehaviorScoreBroadcaster().Subscribe(
      [](const ScorePeriod& report) { GameHost::battleCamZoomInOut->ListenToBehaviorState(report); });
}

void BossExtention::setAttackData(float delay, float duration) {
  AttackDetectRange = ATTACK_DETECT_RANGE;
  AttackDelay = delay;
  AttackDuration = duration;
  AttackCount = ATTACK_COUNT;
}

const BossSkillData& BossExtention::SelectSkill() const {
  const auto type = EnumExtensions::RandomEnum<EBossSkillType>(0, m_dicSkillDataSet->Count());
  return m_dicSkillDataSet->At(static_cast<int>(type));
}

void BossExtention::Fire() {
  m_kSelectedSkill = &SelectSkill();
  Animator->SetTrigger(m_kSelectedSkill->AnimationName);
  GameHost::PlaySFX(eSFX_Priority::Normal, m_kSelectedSkill->SFX);
  ReadyFire(*m_kSelectedSkill);
  StartRoutine(useSkill(*m_kSelectedSkill));
}

// The skill is taken by value because the routine outlives the call; its copy stays valid across
// the waits. An attack lasts BeforeDelay, then AttackCount times Interval, then AfterDelay.
engine::Routine BossExtention::useSkill(BossSkillData skill) {
  co_await engine::Seconds(skill.BeforeDelay);
  for (int i = 0; i < AttackCount; ++i) {
    co_await engine::Seconds(skill.Interval);
    if (isDestroyingOrDeath()) co_return;
    sweep(attackRangeInfo, [this](Vec3 hitPos) { playBeastHitFX(hitPos); });
  }
  co_await engine::Seconds(skill.AfterDelay);
  // The boss may also fall during AfterDelay; finishAttack checks for that, so no test is needed
  // here.
  finishAttack();
}

void BossExtention::playBeastHitFX(Vec3 hitPos) const {
  // Reads the current selection rather than the routine's copy, so m_kSelectedSkill must stay
  // unchanged while sweeps are running.
  GameHost::PlayFX(m_kSelectedSkill->HitFXObject, hitPos);
}

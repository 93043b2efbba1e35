/*
 * Runs the barrage of the two bosses that differ only in wind-up, duration, sound and hit effect.
 * Fire starts the animation, the sound and a routine, which waits for the wind-up, sweeps the
 * range again and again, and hands over to the rest.
 */
#include "battle/actors/boss/BossBarrage.h"

#include "battle/actors/boss/BossStates.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "core/App.h"
#include "core/assets/FXElements.h"
#include "core/fx/FXDestroySelf.h"
#include "core/sound/SoundSystem.h"
#include "engine/animation/Animator.h"

BossRocket::BossRocket()
    : BossBarrage(0.5f, 6.15f, "Boss_1200_Attack", App::Instance()->FXElements->bossRocketHitFX) {}

BossAudioMania::BossAudioMania()
    : BossBarrage(0.9f, 6.31f, "Boss_1400_Attack", App::Instance()->FXElements->bossAudioManiaHitFX) {}

BossBarrage::BossBarrage(float windUp, float duration, const char* sound, Ref<FXDestroySelf> hitFX)
    : windUp(windUp), sound(sound), hitFX(hitFX) {
  AttackDuration = duration;
}

void BossBarrage::Initialize() {
  Boss::Initialize();
  AttackDetectRange = 25;
  AttackDelay = 4;
  // Measured once and used for every sweep, so the boss must already stand in its place.
  attackRangeInfo = sweepRange();
  InitializeState(ePawnState::Battle_Idle);
}

void BossBarrage::InitializeFSMStates() {
  addBattleStates<BossStateBattle_Idle, BossStateBattle_LongAttack, BossStateBattle_AfterAttack>();
}

void BossBarrage::Fire() {
  Animator->SetTrigger("Attack_A_Start");
  GameHost::PlaySFX(eSFX_Priority::Normal, sound);
  StartRoutine(barrage());
}

engine::Routine BossBarrage::barrage() {
  constexpr float kHitGap = 0.25f;

  co_await engine::Seconds(windUp);
  for (int i = 0; i < oneTimeAttackDamageCount; ++i) {
    // The gap comes before each hit: after a wind-up of 0.5 the first lands at 0.75 seconds and
    // the twentieth at 5.5.
    co_await engine::Seconds(kHitGap);
    // Checked after each wait, so a boss that falls midway deals no further hits.
    if (isDestroyingOrDeath()) co_return;
    sweep(attackRangeInfo, [this](Vec3 hitPos) { playBeastHitFX(hitPos); });
  }
  Animator->SetTrigger("Attack_A_LoopEnd");
  finishAttack();
}

void BossBarrage::playBeastHitFX(Vec3 hitPos) const { GameHost::PlayFX(hitFX, {hitPos.x, hitPos.y, 0}); }

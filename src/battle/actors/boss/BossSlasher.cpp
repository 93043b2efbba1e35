/*
 * Carries out one long slash per attack. Fire starts the clip of one hand, the blow's contact
 * starts the slash routine, and that deals the cuts, releases the animation from its loop and
 * finishes the attack.
 */
#include "battle/actors/boss/BossSlasher.h"

#include <fmt/format.h>

#include "battle/actors/boss/BossStates.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "core/App.h"
#include "core/assets/FXElements.h"
#include "core/fx/FXDestroySelf.h"
#include "core/sound/SoundSystem.h"
#include "engine/animation/Animator.h"

void BossSlasher::Initialize() {
  Boss::Initialize();
  AttackDetectRange = 30;
  AttackDelay = 1;
  AttackDuration = 3.39f;
  InitializeState(ePawnState::Battle_Idle);
}

void BossSlasher::InitializeFSMStates() {
  addBattleStates<BossStateBattle_Idle, BossStateBattle_LongAttack, BossStateBattle_AfterAttack>();
}

void BossSlasher::Fire() {
  GameHost::PlaySFX(eSFX_Priority::Normal, "Boss_800_Attack");
  Animator->SetTrigger(attackHand ? "Attack_A_Start" : "Attack_B_Start");
  attackHand = !attackHand;
}

engine::Routine BossSlasher::slash(Vec3 contactPos) {
  // The range is fixed at the moment of contact, and all the cuts use it.
  const RangeXInfo range = RangeCreator::GetRangeX(eRangePivot::Center, contactPos.x, AttackDetectRange,
                                                   {AttackDetectRange / 2, 0});

  for (int i = 0; i < oneTimeAttackDamageCount; ++i) {
    if (isDestroyingOrDeath()) co_return;
    co_await engine::Seconds(attackPeriod);
    // A cut that finds no beast still takes its 0.2 seconds, so the ten cuts last two seconds in
    // any case.
    if (!GameHost::IsFoundClosestBeastInRange(range)) continue;
    GameHost::SendDamageToClosestAnyRoleBeast(range, Stat.Power, playSlasherHitFX);
    GameHost::PlaySFX(eSFX_Priority::Normal,
                      fmt::format("Boss_800_Attack_Hit{}", engine::Random::Range(1, 4)));
  }

  if (isDestroyingOrDeath()) co_return;
  // Fire has already flipped attackHand, so the choice is the reverse of the one there: after
  // Attack_A_Start the flag is false, and Attack_A_LoopEnd follows.
  Animator->SetTrigger(attackHand ? "Attack_B_LoopEnd" : "Attack_A_LoopEnd");
  finishAttack();
}

void BossSlasher::playSlasherHitFX(Vec2 hitPos) {
  GameHost::PlayFX(App::Instance()->FXElements->bossSlasherHitFX, Vec3(hitPos, 0));
}

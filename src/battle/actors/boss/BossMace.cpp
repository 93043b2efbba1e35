/*
 * Plays an attack as a chain of swings. Fire starts the first one, and the event at the end of
 * each swing either starts the next, faster one or ends the attack. The damage comes separately,
 * through strike, when the blows of a swing land.
 */
#include "battle/actors/boss/BossMace.h"

#include "battle/actors/ClipEvents.h"
#include "battle/actors/boss/BossStates.h"
#include "battle/stage/beasts/BattleLaneHandler.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "core/App.h"
#include "core/assets/FXElements.h"
#include "core/fx/FXDestroySelf.h"
#include "core/sound/SoundSystem.h"
#include "engine/animation/Animator.h"

void BossMace::Initialize() {
  Boss::Initialize();
  AttackDetectRange = 32;
  AttackDelay = 0.867f;
  InitializeState(ePawnState::Battle_Idle);
}

void BossMace::InitializeFSMStates() {
  addBattleStates<BossStateBattle_Idle, BossStateBattle_LongAttack, BossStateBattle_AfterAttack>();
}

void BossMace::OnMessage(const engine::Message& message) {
  Boss::OnMessage(message);
  if (message.name == clip_event::kOnFinishAttackAnimation) onFinishAttackAnimation();
}

void BossMace::setAnimatorByAttack() {
  Animator->Speed = addedAnimSpeed;
  Animator->SetTrigger("Attack");
  ++maceAttackCount;
}

void BossMace::onFinishAttackAnimation() {
  constexpr int kSwings = 16;
  constexpr float kSpeedStep = 0.25f, kTopSpeed = 5;

  // The count already includes the swing that has just ended, so the event of the sixteenth finds
  // 16 and stops the chain. A dying boss stops it early and gets the same reset.
  if (maceAttackCount < kSwings && !isDestroyingOrDeath()) {
    // The first swing plays at 1, the second at 1.25 and the sixteenth at 1 + 15 * 0.25 = 4.75,
    // just under the cap.
    addedAnimSpeed = std::min(kTopSpeed, addedAnimSpeed + kSpeedStep);
    setAnimatorByAttack();
    return;
  }
  // Without this reset the next attack would start at the last speed and end after a single swing.
  Animator->Speed = addedAnimSpeed = 1;
  maceAttackCount = 0;
  finishAttack();
}

void BossMace::strike(Vec3 contactPos, const char* sound) {
  constexpr float kBehind = 6;
  constexpr int kMiddleLane = 2;

  const RangeXInfo range =
      RangeCreator::GetRangeX(eRangePivot::Left, contactPos.x, AttackDetectRange, {0, kBehind});
  GameHost::SendDamageToClosestAnyRoleBeast(range, Stat.Power, playMaceHitFX);
  // The ground effect plays for every blow, whether or not a beast is hit; it takes its x from the
  // blow and its height from the middle lane.
  GameHost::PlayFX(App::Instance()->FXElements->bossMaceGroundHitFX,
                   {contactPos.x, GameHost::BattleLaneHandler->Item(kMiddleLane).y, 0});
  GameHost::PlaySFX(eSFX_Priority::Normal, sound);
}

void BossMace::playMaceHitFX(Vec2 hitPos) {
  GameHost::PlayFX(App::Instance()->FXElements->bossMaceHitFX, Vec3(hitPos, 0));
}

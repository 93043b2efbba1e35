/*
 * Moves a battle beast through its fight, with most states choosing their own successor through
 * SetCurrentState. Attack is the exception: it ends when the beast's blow calls finishHit. The
 * states talk to each other through the beast, where TargetWreck tells AfterAttack whether to
 * strike again and Skill.IsSkillOn keeps a running skill from being drawn a second time. An Enter
 * may itself switch to another state, so nothing that belongs to the old state should follow such
 * a call.
 */
#include "battle/actors/BeastStates.h"

#include "battle/actors/Beast.h"
#include "battle/actors/Wreck.h"
#include "battle/actors/skills/RushSkills.h"
#include "battle/actors/skills/SkillKinds.h"
#include "battle/stage/SubScene_Battle.h"
#include "battle/stage/field/BattleWreckGenerator.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "core/App.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "lobby/Scene_World.h"

using engine::Clock;
using enum ePawnState;
using enum eBehaviorState;

BeastState::BeastState(Ref<Beast> beast) : FSMState(beast), beast(beast) {}

// Spawn

void BeastStateBattle_Spawn::Enter() {
  elapsedTime = 0;
  beast->PlayStat.SpawnDelay = GameData::GetBeastSpawnDelay();
  beast->Animator->SetBool("IsMove", false);
  beast->SetAnimationSpeed();
}

void BeastStateBattle_Spawn::Doing() {
  // The clock stands still during stand-by, so the whole SpawnDelay is still to come when the flag
  // falls.
  if (beast->PlayStat.IsStandBy) return;
  elapsedTime += Clock::Delta();
  if (elapsedTime >= beast->PlayStat.SpawnDelay) beast->SetCurrentState(Battle_Move);
}

// Idle

void BeastStateBattle_Idle::Enter() {
  elapedTime = 0;
  delayCount = 0;
}

void BeastStateBattle_Idle::Doing() {
  constexpr int kFramesForSkill = 20;

  elapedTime += Clock::Delta();
  if (elapedTime < idiotTime) return;

  BeastSkill& skill = beast->Skill;
  // A skill of the Attack kind that is still on holds the beast here. It gets 20 more frames to
  // end by itself; on the 21st the flag is cleared by force and the beast walks on.
  if (skill.IsSkillOn && skill.Attribute.ActTermsType == eSkillActTermsType::Attack) {
    if (++delayCount <= kFramesForSkill) return;
    skill.IsSkillOn = false;
  }
  beast->SetCurrentState(Battle_Move);
}

// Move

void BeastStateBattle_Move::Enter() { beast->SetEnterMoveState(); }

void BeastStateBattle_Move::Doing() {
  // The spot is tested first because passing it uses it up. With the order reversed, a beast with
  // a wreck in reach would leave its spot unchecked.
  if (passTrySpot() || GameHost::AttemptAttackToWreck(beast)) return beast->SetCurrentState(Battle_Skill);
  beast->Move();
}

bool BeastStateBattle_Move::passTrySpot() {
  BeastSkill& skill = beast->Skill;
  // Looks at the first unchecked spot only, so the spots must be in order of x. With spots at 10
  // and 20 and the beast at 25, this call uses up 10 and the next one 20.
  const auto spot = std::ranges::find(skill.TrySpots, false, &SkillTrySpotInfo::IsChecked);
  if (spot == skill.TrySpots.end() || spot->SpotPosX > beast->Position().x) return false;
  spot->IsChecked = true;
  // A filtered spot is used up all the same, but asks for no skill.
  return !spot->IsFiltered(skill.Attribute.SkillType);
}

void BeastStateBattle_Move::Exit() { beast->SetDisableAutoFaceMotion(); }

// Skill

std::unique_ptr<BeastSkillPattern> BeastStateBattle_Skill::createSkillFSMState(Ref<Beast> beast) {
  // Runs while the skill state is being constructed, so the beast's skill type has to be set by
  // then. A later change of type would not change the pattern.
  auto pattern = SkillKind::Of(beast->Skill.Attribute.SkillType).MakePattern();
  pattern->CacheValues(beast);
  return pattern;
}

void BeastStateBattle_Skill::Enter() {
  beast->OnStepLandForce();
  if (const ePawnState next = decide(); next != Battle_Skill) return beast->SetCurrentState(next);
  // Set before the pattern starts, so whatever EnterAction asks through IsOn already sees the
  // skill running.
  beast->Skill.IsSkillOn = true;
  skillPattern->EnterAction();
}

// For a Move skill, a wreck in reach comes first and is attacked without a draw. Other skills are
// drawn only with a wreck in reach, and a lost draw becomes a plain attack.
ePawnState BeastStateBattle_Skill::decide() {
  const bool isInReach = GameHost::AttemptAttackToWreck(beast);
  if (beast->Skill.Attribute.ActTermsType == eSkillActTermsType::Move) {
    if (isInReach) return Battle_Attack;
    return drawsSkill() ? Battle_Skill : Battle_Move;
  }
  if (!isInReach) return Battle_Move;
  if (!drawsSkill()) return Battle_Attack;
  return GameHost::BattleWreckGenerator->IsAllDeath() ? Battle_Move : Battle_Skill;
}

bool BeastStateBattle_Skill::drawsSkill() const {
  const BeastSkill& skill = beast->Skill;
  // The chance comes last, so no draw is made for a beast below the skill level or with its skill
  // still on.
  return UserProperty::IsSkillUseLevel(beast->Stat.ID()) && !skill.IsSkillOn &&
         skill.Attribute.IsGetSkillChance();
}

// Attack

void BeastStateBattle_Attack::Enter() {
  // The wreck may be out of reach by now. AfterAttack then waits and tries again if the target
  // lives, or goes on to Idle.
  if (!GameHost::AttemptAttackToWreck(beast)) return beast->SetCurrentState(Battle_AfterAttack);
  callCamera();
  beast->Attack();
}

// A shooter wants itself and its target in view.
void BeastStateBattle_Attack::callCamera() {
  const Vec3 at = beast->Position();
  if (!beast->IsRoleByFlyOrLong()) {
    return beast->UpdateBehaviorScore(eCameraActType::Move, ToMove_CloseAttack, at + Vec3(1, 0, 0));
  }
  beast->UpdateBehaviorScore(eCameraActType::ZoomInOut, ToZoom_Attack, at);
  beast->UpdateBehaviorScore(eCameraActType::Move, ToMove_LongAttack,
                             at + Vec3(beast->IsRoleByFly() ? 13 : 15, 0, 0));
}

// AfterAttack

void BeastStateBattle_AfterAttack::Enter() {
  elapsedTime = 0;
  if (!hasLiveTarget()) SetNextStateByAttackFinish();
}

void BeastStateBattle_AfterAttack::Doing() {
  elapsedTime += Clock::Delta();
  if (elapsedTime <= beast->AttackSpeedUpWaitTime()) return;
  // Asked again after the wait, since the wreck can fall to another beast in the meantime.
  if (hasLiveTarget()) return beast->SetCurrentState(Battle_Skill);
  SetNextStateByAttackFinish();
}

// Undoes the faster swing that Attack sets under AttackSpeedUp.
void BeastStateBattle_AfterAttack::Exit() { beast->Animator->Speed = BeastStatus::AniSpeed; }

bool BeastStateBattle_AfterAttack::hasLiveTarget() const {
  return beast->TargetWreck && beast->TargetWreck->IsWreckAlive();
}

void BeastStateBattle_AfterAttack::SetNextStateByAttackFinish() {
  beast->UpdateBehaviorScore(eCameraActType::ZoomInOut, ToZoom_Move, beast->Position());
  // The beast's own speed-up lasts only as long as the wreck it was fighting.
  if (beast->Skill.IsOn(eSkillType::AttackSpeedUp)) engine::Call(beast->Skill.OnSkillFinish);
  beast->TargetWreck = nullptr;
  beast->SetCurrentState(Battle_Idle);
}

// ForceIdle

void BeastStateBattle_ForceIdle::Enter() { beast->Animator->SetBool("IsMove", false); }

// Escape

void BeastStateBattle_Escape::Enter() {
  isEscapeComplete = false;
  beast->Skill.ForceRelease();
  beast->SetFaceDir({-1, 0, 0});
  beast->SetAnimatorByEscapeStart();
  beast->SetEnableAutoFaceMotion(true, false);
  if (beast->IsRoleByFlyOrLong()) GameHost::UpdateCameraZoomInOutByEscape(beast);
}

void BeastStateBattle_Escape::Doing() {
  constexpr float kHaste = 1.75f;
  constexpr Vec3 kAhead{-15, 0, 0};

  if (isEscapeComplete) return;
  const Vec3 at = beast->Position();
  const float safeX = GameHost::Bind->Battle->EscapeSpot->Position().x;
  if (at.x < safeX) return finish();

  // Out of sight, it need not walk the rest of the way.
  const float cameraX = App::Instance()->BattleCamera->Host()->Position().x;
  // With the camera at 100 the limit is 100 - 30 - 3 = 67, so a beast at 66 is put straight on the
  // escape spot.
  if (at.x < cameraX - CAM_HALF_WIDTH_SIZE_BY_WHOLE_SCREEN_RATIO - ESCAPE_OFFSET_X) {
    beast->Host()->SetPosition({safeX, at.y, at.z});
    return finish();
  }

  beast->Host()->Translate({-Clock::Delta() * kHaste * beast->Stat.MoveSpeed(), 0, 0});
  // The camera follows the retreat only when no beast is left alive.
  if (!GameHost::hasAliveBeast()) {
    beast->UpdateBehaviorScore(eCameraActType::Move, ToMove_Escape, beast->Position() + kAhead);
  }
}

void BeastStateBattle_Escape::finish() {
  beast->Animator->SetBool("IsMove", false);
  isEscapeComplete = true;
}

void BeastStateBattle_Escape::Exit() { beast->SetDisableAutoFaceMotion(); }

// AfterSkill

BeastStateBattle_AfterSkill::BeastStateBattle_AfterSkill(Ref<Beast> beast, eAfterSkillType type)
    : BeastState(beast) {
  if (type == eAfterSkillType::RushAttack) {
    m_kBeastAfterSkillPattern = std::make_unique<BeastAfterSkillState_RushAttack>(beast);
  } else {
    m_kBeastAfterSkillPattern = std::make_unique<BeastAfterSkillState_None>(beast);
  }
}

/*
 * Runs a beast at the leftmost live wreck, frame by frame, through a RushRun that its owner
 * starts, advances and stops. Rush does its run inside the Skill state, once the wind-up animation
 * ends; RushAttack goes on to the AfterSkill state and runs there. Both leave it to ExitAction to
 * stop the run, so the effect ends and the animator is put back however the state is left.
 */
#include "battle/actors/skills/RushSkills.h"

#include "battle/actors/Beast.h"
#include "battle/actors/Wreck.h"
#include "battle/actors/skills/SkillKinds.h"
#include "battle/stage/field/BattleWreckGenerator.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "engine/animation/Animator.h"

using enum ePawnState;
using enum RushRun::Outcome;

void RushRun::Start(Beast& beast) {
  isPossibleRush = true;
  m_kPlayedFXObject = GameHost::PlayFX(beast.Skill.Attribute.SkillFXTemplate, beast.Position(), beast.Host());
  // The old speed is kept for Stop. A second Start without a Stop in between would keep the
  // rushing speed instead.
  orginAnimatorSpeed = std::exchange(beast.Animator->Speed, RUSH_ANIMATOR_SPEED);
  beast.Animator->SetBool("IsMove", true);
}

RushRun::Outcome RushRun::Advance(Beast& beast) {
  constexpr float kJustInside = 0.01f;

  if (GameHost::AttemptAttackToWreckByRushSkill(&beast)) return Arrived;
  const Ref<Wreck> wreck = GameHost::BattleWreckGenerator->FindMostLeftSideLiveWreck();
  if (!wreck) return NoWreckLeft;

  Vec3 at = beast.Position();
  at.x += engine::Clock::Delta() * RUSH_SPEED_VALUE;
  const float stopX = wreck->Position().x - beast.PlayStat.AttackRange;
  // Keeps a long frame from carrying the beast too far. With the wreck at x 50 and a range of 5,
  // the stop is 45; from 44.8 a frame of 0.02 would reach 45.5, so the beast is put at 45.01, just
  // in range for the next frame's attempt.
  if (stopX < at.x) at.x = stopX + kJustInside;
  beast.Host()->SetPosition(at);
  beast.UpdateBehaviorScore(eCameraActType::Move, eBehaviorState::ToMove_Skill_Rush_Doing,
                            at + Vec3(CAMERA_MOVE_OFFSETX, 0, 0));
  return Running;
}

void RushRun::Stop(Beast& beast) {
  // Makes a second call, or one before the run has begun, do nothing; otherwise the animator could
  // be given a speed that was never saved.
  if (!std::exchange(isPossibleRush, false)) return;
  if (m_kPlayedFXObject) GameHost::StopFX(std::exchange(m_kPlayedFXObject, nullptr));
  beast.Animator->Speed = orginAnimatorSpeed;
  beast.Animator->SetBool("IsMove", false);
}

void RushPattern::EnterAction() {
  if (GameHost::BattleWreckGenerator->IsAllDeath()) return decline();
  // This call is virtual: Rush starts its run from the callback, while RushAttack moves to the
  // state in its table row.
  setOnFinishSkillAnimation(SkillKind::Of(skillAttr->SkillType).Next);
  owner->SetAnimatorBySkill();
  owner->UpdateBehaviorScore(eCameraActType::Move, eBehaviorState::ToMove_Skill_Rush_Start,
                             owner->Position());
}

// Rush

// The beast stays in its Skill state for the run.
void BeastSkillState_Rush::setOnFinishSkillAnimation(ePawnState /*next*/) {
  owner->OnSkillAnimationFinish = [this] {
    playSkillActiveSFX();
    setSkillFinishCallBacks();
    run.Start(*owner);
  };
}

void BeastSkillState_Rush::DoingAction() {
  if (!run.IsGoing()) return;
  const RushRun::Outcome outcome = run.Advance(*owner);
  // Leaving the Skill state brings on ExitAction, which stops the run and finishes the skill.
  if (outcome != Running) owner->SetCurrentState(outcome == Arrived ? Battle_Attack : Battle_Move);
}

void BeastSkillState_Rush::ExitAction() {
  if (!run.IsGoing()) return;
  run.Stop(*owner);
  engine::Call(skill->OnSkillFinish);
}

// RushAttack

void BeastAfterSkillState_RushAttack::EnterAction() {
  run.Start(*m_kOwnerBeast);
  m_kOwnerBeast->Animator->SetTrigger("Skill_After");
}

void BeastAfterSkillState_RushAttack::DoingAction() {
  constexpr float kNeverCritical = -1;

  Beast& beast = *m_kOwnerBeast;
  const RushRun::Outcome outcome = run.Advance(beast);
  if (outcome == Running) return;
  if (outcome == Arrived) {
    const float damage = beast.GetAttackPower() * beast.Skill.Attribute.Constant;
    GameHost::SendDamageToWreck(beast.TargetWreck, beast.Position(), damage, kNeverCritical, false);
  }
  // The skill has to be switched off by hand, as its wind-up installs no OnSkillFinish and sends
  // no shot. With no wreck left this happens just the same, without a blow.
  beast.Skill.IsSkillOn = false;
  // Unless the blow has felled the last boss, and the team is told to stand still.
  if (beast.CurrentState() == Battle_AfterSkill) beast.SetCurrentState(Battle_Move);
}

void BeastAfterSkillState_RushAttack::ExitAction() { run.Stop(*m_kOwnerBeast); }

// The beast's blows, its stamina, and what its skill asks of it.
#include <array>

#include "battle/actors/Beast.h"
#include "battle/actors/BeastSound.h"
#include "battle/actors/GaugeBar.h"
#include "battle/actors/Wreck.h"
#include "battle/stage/BattleBuffInfos.h"
#include "battle/stage/beasts/BattleBeastFinder.h"
#include "battle/stage/beasts/BattleBeastGenerator.h"
#include "battle/stage/beasts/BattleLaneHandler.h"
#include "battle/stage/beasts/InGameAffect.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "battle/stage/projectile/ProjectilePool.h"
#include "core/App.h"
#include "core/assets/FXElements.h"
#include "core/fx/DeactiveFXPool.h"
#include "core/fx/FXDestroySelf.h"
#include "core/sound/SoundSystem.h"
#include "data/GameData.h"
#include "data/ProjectileAttr.h"
#include "engine/animation/Animator.h"

using engine::Random;
using enum ePawnState;

// Attacking

float Beast::GetAttackPower() const {
  const BattleBuffInfos& team = *GameHost::BattleBuffInfos;
  // With no buff of its own running, the factor is 1. For a power of 100, an own ratio of 1.5 and
  // a team ratio of 1.2 give 150, and the team ratio alone gives 120.
  const float own = Skill.IsOn(eSkillType::OffensePowerUp) ? Skill.Attribute.Constant : 1;
  // The two buffs do not add up, and a friend's weaker one takes nothing away.
  return Stat.Power() * (team.IsOnOffensePowerUpWhole ? std::max(own, team.OffensePowerUpWholeRatio) : own);
}

// Only starts the swing. The damage comes later, when HitTarget runs and finishHit moves the state
// on.
void Beast::Attack() {
  constexpr std::array attackAnimNames{"Attack_1", "Attack_2"};

  Animator->SetBool("IsMove", false);
  if (Skill.IsOn(eSkillType::AttackSpeedUp)) Animator->Speed = Skill.Attribute.Constant - 1;
  Animator->SetTrigger(attackAnimNames[curAttackAnimIndex]);
  curAttackAnimIndex = 1 - curAttackAnimIndex;
}

// Clip callbacks can arrive after the beast has left the fight, so HitTarget, finishHit and both
// skill callbacks ask this first.
bool Beast::isOutOfAction() const { return currentState == Battle_Escape || currentState == Battle_Spawn; }

void Beast::HitTarget(float x, float y, eAttackHand hand) {
  if (isOutOfAction()) return;
  if (TargetWreck) {
    const auto attr = GameHost::GameDB->GetProjectileAttrByBeastID(Stat.ID());
    attr->Owner = Host();
    aimAtTarget(*attr, GetAttackPower());
    ProjectilePool->PopObj(Vec2(x, y), attr);
    GameHost::BeastSound->PlayAttackSFX(Stat.ID(), hand);
  }
  // Runs without a target too. The attack state has no way of its own to time out, so skipping
  // this would leave the beast standing in it.
  finishHit();
}

void Beast::aimAtTarget(ProjectileAttr& attr, float power) const {
  attr.TargetPosition = TargetWreck->Position();
  attr.TargetPosition.y = (*GameHost::BattleLaneHandler)[0].y;
  if (!TargetWreck->IsWreckAlive()) return;
  attr.AffectAmount = power;
  // One roll for each call: with a chance of 0.2, a roll up to 0.2 stores CriRate, and a higher
  // one stores -1 in place of a ratio.
  attr.CriRatio = Random::Value() <= Stat.CriChance() ? Stat.CriRate() : -1;
  attr.RewardChance = RewardChance::CreateRewardChance(Stat);
}

void Beast::finishHit() {
  // The blow itself may have changed the state: it can fell the last boss.
  if (currentState != Battle_ForceIdle && !isOutOfAction()) SetCurrentState(Battle_AfterAttack);
}

// Stamina

Vec2 Beast::RandomHitPos() const {
  return Vec2(Position()) + Vec2{Random::Range(-2.f, 2.f), Random::Range(0.f, 5.f)};
}

// True while the beast stands, false once its stamina is gone. 30 stamina less 50 damage is held
// at 0, and the beast escapes. A further hit returns false again without restarting the escape.
bool Beast::ReciveDamage(float damage) {
  if (InGameAffect::Instance()->IsInvincibility()) {
    GameHost::BeastShieldAtkFXPool->PopObj(Position());
    return true;
  }

  Stat.SetStamina(std::max(Stat.Stamina() - damage, 0.f));
  SetStaminaGauge();
  if (Stat.Stamina() > 0) return true;
  if (currentState != Battle_Escape) SetCurrentState(Battle_Escape);
  return false;
}

void Beast::addStamina(float amount) {
  Stat.SetStamina(std::min(Stat.Stamina() + amount, Stat.MaxStamina()));
  SetStaminaGauge();
}

void Beast::Heal(float healValPer) { addStamina(Stat.MaxStamina() * healValPer); }

void Beast::HealByHealer(float healAmount, const std::function<void(float, Vec2)>& healPopMsg) {
  addStamina(healAmount);
  healPopMsg(healAmount, Position());
}

void Beast::RecoveryStaminaByStageChange() {
  constexpr float kLevelsWorth = 7;

  const GameData& data = *GameHost::GameDB;
  addStamina(data.GetBeastBattleRecovery(Stat.ID()) +
             kLevelsWorth * data.BeastDic.At(Stat.ID()).StaminaPerLv);
}

// Reads the record and not Stat, which a lobby beast does not have.
void Beast::SetStaminaGauge() {
  const float maxStamina = GameHost::GameDB->GetBeastMaxStamina(SelfData->ID);
  const float ratio = SelfData->Stamina() / maxStamina;
  MainGauge()->SetValue(ratio);
  IsFullStamina = ratio >= 1;
  if (!IsFullStamina) return MainGauge()->SetActiveAlpha();
  MainGauge()->SetDeactiveAlpha();
  // Pulls a stamina above the maximum, 120 of 100 say, back to it.
  SelfData->SetStamina(maxStamina);
}

void Beast::Invincibility(bool isOn) { m_kInvincibilityFXObject->SetActive(isOn); }

// For its skill

void Beast::SetAnimatorBySkill() {
  Animator->SetBool("IsMove", false);
  Animator->SetTrigger("Skill_A");
  GameHost::PlaySFX(eSFX_Priority::High, "Battle_Beast_Skill_Start");
}

void Beast::OnActiveSkill(Vec3 contact) {
  // Cleared before the call, so a second event finds nothing to fire, and the callback is free to
  // set a new one. A beast out of action loses the shot unfired.
  const auto shoot = std::exchange(OnShootSkill, nullptr);
  if (shoot && !isOutOfAction()) shoot(contact);
}

void Beast::OnFinishSkillAnimation() {
  // Taken out in the same way as the shot, but ForceIdle drops this one as well.
  const Action finish = std::exchange(OnSkillAnimationFinish, nullptr);
  if (finish && currentState != Battle_ForceIdle && !isOutOfAction()) finish();
}

void Beast::ScaleUpByOffensePowerUpSkill() {
  // Starts from OriginScale and not from the present scale, so a repeated call stays at 1.15 times
  // and grows no further.
  resize(OriginScale * (1 + BeastPlayStatus::SKILL_SCALE_UP_RATIO));
}

void Beast::BackOriginScaleToBeast() { resize(OriginScale); }

// The gauge keeps its size, and a flyer's shadow its place on the lane.
void Beast::resize(Vec3 scale) {
  // Taken before the host is scaled, as scaling would carry the shadow along.
  const Vec3 shadowAt = shadowTransform ? shadowTransform->Position() : Position();
  Host()->SetLocalScale(scale);
  // Divides the host's growth out again: when the host goes from 2 to 2.3, the gauge's own scale
  // is multiplied by 2 / 2.3, and the product stays as it was.
  MainGauge()->Host()->SetLocalScale(gaugeOriginScale * OriginScale / scale);
  if (shadowTransform) shadowTransform->SetPosition(shadowAt);
}

void Beast::AttackSpeedUp() {
  if (Skill.Attribute.SkillType == eSkillType::AttackSpeedUpWhole) AllAttackSpeedUp();
  if (Skill.Attribute.SkillType == eSkillType::AttackSpeedUp) AttackSpeedUp(m_kAttackSpeedUpEntity);
}

void Beast::AttackSpeedUp(const AttackSpeedUpEntity& kEntityData) {
  m_kAttackSpeedUpEntity.ApplyValue(kEntityData);
  if (m_kCreatedAttackSpeedUpCircleFX) return;
  const auto circle = App::Instance()->FXElements->beastSkillAttackSpeedUpCircleFX;
  m_kCreatedAttackSpeedUpCircleFX = GameHost::PlayFX(circle, Position(), Host());
}

void Beast::AllAttackSpeedUp() {
  for (const auto& beast : GameHost::BattleBeastGenerator->Finder->FindAliveBeasts()) {
    // Each beast applies the caster's ratio to its own original wait: a ratio of 2 turns waits of
    // 1 and 0.6 into 0.5 and 0.3.
    beast->AttackSpeedUp(m_kAttackSpeedUpEntity);
  }
}

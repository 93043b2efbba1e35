/*
 * Decides, at the animation's contact, where a skill's shot starts and what point it is aimed at.
 * A goOff builds the shot's attributes, corrects the target where the aim depends on them, and
 * hands them to shootProjectile. ElectricWave and SlashMu look for a wreck within reach on entry
 * and decline before the animation starts. The blade skills also call the camera, after the base
 * class has started the animation.
 */
#include "battle/actors/skills/ProjectileSkills.h"

#include "battle/actors/Beast.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "battle/stage/projectile/RangeCreator.h"
#include "battle/stage/projectile/ShotTools.h"
#include "data/ProjectileAttr.h"

using enum eBehaviorState;

namespace {

// Of such a target only the x counts.
Vec3 Ahead(const Beast& beast, float distance) { return {beast.Position().x + distance, 0, 0}; }

void CallCameraToBlades(Beast& beast) {
  beast.UpdateBehaviorScore(eCameraActType::Move, ToMove_Skill_Lethal_Slash,
                            beast.Position() + Vec3(1, 0, 0));
}

}  // namespace

void BeastSkillState_Slash::EnterAction() {
  BeastSkillPattern::EnterAction();
  CallCameraToBlades(*owner);
}

void DropPattern::goOff(Vec3 contact) {
  const Vec3 target = targetPoint(contact);
  shootProjectile(getProjectileAttr(target), target);
}

void RainPattern::goOff(Vec3 contact) {
  const Vec3 target = targetPoint(contact);
  const float lift = owner->TargetWreck ? PROJECTILE_POSITION_OFFSET_Y : 0;
  // With a wreck at x 40 and height 0, the shot starts at height 2.7 and is aimed at height 0.
  // With no wreck both points are the contact.
  shootProjectile(getProjectileAttr(target), target + Vec3(0, lift, 0));
}

void BeastSkillState_SwordFlapping::EnterAction() {
  RainPattern::EnterAction();
  CallCameraToBlades(*owner);
}

void WhirlPattern::goOff(Vec3 contact) {
  shootProjectile(getProjectileAttr(targetPoint(contact)),
                  {contact.x, shot::LaneHeight(shot::kMiddleLane), contact.z});
}

void WavePattern::goOff(Vec3 /*contact*/) {
  // The distance is known only from the attributes, so they are fetched with a dummy target that
  // is replaced before the shot. For a beast at x 10 and a MoveDist of 20, the target is x 30 and
  // the shot starts at x 12.
  const auto attr = getProjectileAttr(Vec3(0));
  attr->TargetPosition = Ahead(*owner, attr->MoveDist);
  const Vec3 at = owner->Position();
  shootProjectile(attr, {at.x + 2, shot::LaneHeight(shot::kMiddleLane), at.z});
}

void BeastSkillState_ThrowRock::goOff(Vec3 contact) {
  const auto attr = getProjectileAttr(Vec3(0));
  attr->TargetPosition = Ahead(*owner, attr->MoveDist);
  shootProjectile(attr, contact);
}

// Beams

void BeamPattern::goOff(Vec3 contact) {
  const auto attr = getProjectileAttr(Vec3(0));
  attr->TargetPosition = Ahead(*owner, attr->AffectRange);
  shootProjectile(attr, contact);
  // The skill keeps the same attributes that were given to the shot, not a copy of them.
  skill->ProjectileAttr = attr;
}

bool BeamPattern::isWreckWithin(float distance) const {
  return GameHost::IsWreckInRange(RangeCreator::GetRangeX(eRangePivot::Right, owner->Position().x, distance));
}

void BeastSkillState_ElectricWave::EnterAction() {
  constexpr float kReach = 25;

  if (!isWreckWithin(kReach)) return decline();
  BeamPattern::EnterAction();
}

void BeastSkillState_SlashMu::EnterAction() {
  constexpr float kReach = 30;

  if (!isWreckWithin(kReach)) return decline();
  BeamPattern::EnterAction();
  const Vec3 middleOfTheCut = owner->Position() + Vec3(11, 0, 0);
  owner->UpdateBehaviorScore(eCameraActType::Move, ToMove_Skill_Lethal_Slash, middleOfTheCut);
  owner->UpdateBehaviorScore(eCameraActType::ZoomInOut, ToZoomOut_Skill_Lethal_Slash, middleOfTheCut);
}

void BeastSkillState_SlashMu::setOnFinishSkillAnimation(ePawnState next) {
  owner->OnSkillAnimationFinish = [this, next] {
    // The zoom-out asked for on entry is answered here, before the next state begins.
    owner->UpdateBehaviorScore(eCameraActType::ZoomInOut, ToZoom_Move, owner->Position());
    owner->SetCurrentState(next);
  };
}

// Volleys

void VolleyPattern::shootVolley(Vec3 origin, Vec3 target) const {
  const auto plan = getProjectileAttr(target);
  float delay = 0;
  for (int i = 1; i <= plan->AffectCount; ++i) {
    // Each shot needs attributes of its own, as AffectPeriod is overwritten with that shot's
    // delay; the step between shots is read from plan, which stays as fetched. With a count of 3,
    // a period of 0.2, a Force of 4 and an origin at x 10, shots start at x 14, 18 and 22 with
    // delays of 0, 0.2 and 0.4.
    const auto attr = getProjectileAttr(target);
    attr->AffectPeriod = delay;
    shootProjectile(attr, origin + Vec3(attr->Force * i, 0, 0), delay);
    delay += plan->AffectPeriod;
  }
}

void BeastSkillState_CarpetBoming::goOff(Vec3 contact) {
  shootVolley(owner->Position(), targetPoint(contact));
}

void BeastSkillState_PrickleDrop::goOff(Vec3 /*contact*/) {
  // The extra attributes serve only to read the range, since the target must be known before the
  // volley. All its shots share that one target.
  shootVolley(owner->Position() + Vec3(2, -2, 0), Ahead(*owner, getProjectileAttr(Vec3(0))->AffectRange));
}

// The performs that strike a wreck once. Unless they say otherwise, they look for it within half of
// AffectRange on either side. Those that wait for the projectile's effect need one that does not loop.
#pragma once

#include "battle/stage/projectile/ProjectileBehaviours.h"

// The everyday blow. Its luck was decided when the beast fired.
class ProjectilePerform_OneShotDamageByBeastNormalAttack : public ProjectilePerform {
 public:
  engine::Routine ExecutePerform(ProjectileRes* resInfo, AttrPtr attr) override;
  engine::Routine ExtraExecutePerform(ProjectileRes* resInfo, AttrPtr attr) override;

 private:
  static void sendDamageToWreckInRange(const ProjectileRes* resInfo, const ProjectileAttr& attr);
};

// Explodes on the wreck's near side, or not at all.
class ProjectilePerform_OneShotDamage : public ProjectilePerform {
 public:
  engine::Routine ExecutePerform(ProjectileRes* resInfo, AttrPtr attr) override;

 protected:
  static constexpr float HIT_POSITION_OFFSET_X = 2;
};

class ProjectilePerform_OneShotDamageByThrowSkill : public ProjectilePerform_OneShotDamage {};

// On its way it also flattens what it passes, for no gold.
class ProjectilePerform_OneShotDamageByEnergyWave : public ProjectilePerform_OneShotDamage {
 public:
  void ExtraExecutePerformToTroop(ProjectileRes* resInfo, ProjectileAttr& attr,
                                  std::deque<Ref<Troop>>& troops) override;
  void ExtraExecutePerformToProb(ProjectileRes* resInfo, ProjectileAttr& attr,
                                 std::deque<Ref<Prob>>& props) override;
};

// Explodes where it is, and waits for its effect.
class ProjectilePerform_OneShotDamageAndWaitFX : public ProjectilePerform {
 public:
  engine::Routine ExecutePerform(ProjectileRes* resInfo, AttrPtr attr) override;
};

// The same, with an ordinary blow's chips in place of the explosion.
class ProjectilePerform_OneShotDamageAndWaitFXWithHitPool : public ProjectilePerform {
 public:
  engine::Routine ExecutePerform(ProjectileRes* resInfo, AttrPtr attr) override;
};

// The support attacker's shell.
class ProjectilePerform_OneShotDamageByAttacker : public ProjectilePerform {
 public:
  engine::Routine ExecutePerform(ProjectileRes* resInfo, AttrPtr attr) override;
};

// A blast that takes the troops and props with it.
class ProjectilePerform_OneShotDamageInRange : public ProjectilePerform {
 public:
  engine::Routine ExecutePerform(ProjectileRes* resInfo, AttrPtr attr) override;
};

// The support fire's strike from the sky.
class ProjectilePerform_OneShotDamageInRangeByDropFire : public ProjectilePerform {
 public:
  engine::Routine ExecutePerform(ProjectileRes* resInfo, AttrPtr attr) override;
};

// Flattens the place where it lands, but explodes only on a wreck.
class ProjectilePerform_OneShotDamageInRangeByThrowSkill : public ProjectilePerform {
 public:
  engine::Routine ExecutePerform(ProjectileRes* resInfo, AttrPtr attr) override;
};

// A blast after AffectPeriod. It waits for its effect.
class ProjectilePerform_DelayOneShotDamageInRange : public ProjectilePerform {
 public:
  engine::Routine ExecutePerform(ProjectileRes* resInfo, AttrPtr attr) override;
};

// Cuts through everything from the projectile to its target, and waits for its effect.
class ProjectilePerform_SlashNormal : public ProjectilePerform {
 public:
  engine::Routine ExecutePerform(ProjectileRes* resInfo, AttrPtr attr) override;

 protected:
  static constexpr Vec3 kAboveTarget{0, 4, 0};

  virtual Vec3 hitPosition(const ProjectileAttr& attr) const { return attr.TargetPosition + kAboveTarget; }

 private:
  engine::Routine playHitFXAndSFX(ProjectileRes* resInfo, Vec3 position);
};

class ProjectilePerform_BuckshotMissile : public ProjectilePerform_SlashNormal {
 protected:
  Vec3 hitPosition(const ProjectileAttr& attr) const override { return attr.TargetPosition; }
};

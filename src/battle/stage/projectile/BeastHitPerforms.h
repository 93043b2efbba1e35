// The performs that reach the player's beasts: the enemy's missiles and the healer's flask.
#pragma once

#include "battle/stage/projectile/ProjectileBehaviours.h"

// Hurts the closest beast, sticks for a moment, and explodes.
class ProjectilePerform_OneShotDamageToBeast : public ProjectilePerform {
 public:
  engine::Routine ExecutePerform(ProjectileRes* resInfo, AttrPtr attr) override;

 protected:
  virtual void explode(const ProjectileRes* resInfo, Vec3 position) const;
};

class ProjectilePerform_OneShotDamageToBeastByTroopMissile : public ProjectilePerform_OneShotDamageToBeast {
 protected:
  void explode(const ProjectileRes* resInfo, Vec3 position) const override;
};

// All but harmless once the General has fallen.
class ProjectilePerform_OneShotDamageToBeastsByBossGeneralMissile : public ProjectilePerform {
 public:
  engine::Routine ExecutePerform(ProjectileRes* resInfo, AttrPtr attr) override;
  engine::Routine ExtraExecutePerform(ProjectileRes* resInfo, AttrPtr attr) override;
};

// Heals every beast in range.
class ProjectilePerform_OneShotHealInRange : public ProjectilePerform {
 public:
  engine::Routine ExecutePerform(ProjectileRes* resInfo, AttrPtr attr) override;

 private:
  static void playHealExplosionFX(Vec2 position);
  static void healBeastInRange(const ProjectileAttr& attr);
};

// The performs that strike a wreck AffectCount times, AffectPeriod apart, and stop when it is gone. Those
// that wait for the projectile's effect need one that does not loop.
#pragma once

#include "battle/stage/projectile/ProjectileBehaviours.h"

class Wreck;

class ProjectilePerform_Dot : public ProjectilePerform {
 protected:
  // Strikes the wreck that `aim` gives at each tick.
  engine::Routine dotDamageToWreck(ProjectileRes* resInfo, AttrPtr attr, std::function<Ref<Wreck>()> aim);
  // By default an explosion at hitPosition(), and damage to the leftmost live wreck.
  virtual void tick(const ProjectileRes* resInfo, const ProjectileAttr& attr, Ref<Wreck> wreck,
                    int index) const;
  // By default on the wreck, as high as the projectile.
  virtual Vec3 hitPosition(const Wreck& wreck, int index) const;
  // Whether the show goes on for its full time when the wreck falls early.
  virtual bool outlastsTarget() const { return false; }
};

// Strikes the owner's target from wherever the projectile has stopped, after AffectDelay.
class ProjectilePerform_DotDamage : public ProjectilePerform_Dot {
 public:
  engine::Routine ExecutePerform(ProjectileRes* resInfo, AttrPtr attr) override;

 protected:
  Vec3 hitPosition(const Wreck&, int) const override { return Host()->Position(); }
};

class ProjectilePerform_DotDamageAndWaitFX : public ProjectilePerform_DotDamage {
 protected:
  bool outlastsTarget() const override { return true; }
};

// Clears the ground from the owner to its target, strikes that, and waits for its effect.
class ProjectilePerform_DotDamageInGroundRange : public ProjectilePerform_Dot {
 public:
  engine::Routine ExecutePerform(ProjectileRes* resInfo, AttrPtr attr) override;

 protected:
  Vec3 hitPosition(const Wreck& wreck, int index) const override;
};

// A beam: clears AffectRange ahead of the owner, strikes whichever wreck is there, and waits for its effect.
class ProjectilePerform_DotDamageAnyTargetInGroundRange : public ProjectilePerform_Dot {
 public:
  engine::Routine ExecutePerform(ProjectileRes* resInfo, AttrPtr attr) override;

 protected:
  Vec3 hitPosition(const Wreck& wreck, int index) const override;
};

// The same after AffectDelay.
class ProjectilePerform_DelayDotDamageAnyTargetInGroundRange
    : public ProjectilePerform_DotDamageAnyTargetInGroundRange {
 public:
  engine::Routine ExecutePerform(ProjectileRes* resInfo, AttrPtr attr) override;
};

// Flattens AffectRange at the target and waits for its effect. Without an owner it earns nothing.
class ProjectilePerform_DotDamageInAllRangeBySupplyBoxMeteor : public ProjectilePerform_Dot {
 public:
  engine::Routine ExecutePerform(ProjectileRes* resInfo, AttrPtr attr) override;

 protected:
  void tick(const ProjectileRes* resInfo, const ProjectileAttr& attr, Ref<Wreck> wreck,
            int index) const override;
};

// A flurry of ordinary blows on the owner's target, after AffectDelay.
class ProjectilePerform_DotDamageByBeastNormalAttack : public ProjectilePerform_Dot {
 public:
  engine::Routine ExecutePerform(ProjectileRes* resInfo, AttrPtr attr) override;

 protected:
  void tick(const ProjectileRes* resInfo, const ProjectileAttr& attr, Ref<Wreck> wreck,
            int index) const override;
  // Just before the first blow.
  virtual void open(const ProjectileAttr&) const {}
};

// Climbs the wreck.
class ProjectilePerform_DotDamageByMechaKaijuBreath : public ProjectilePerform_DotDamageByBeastNormalAttack {
 protected:
  Vec3 hitPosition(const Wreck& wreck, int index) const override;
};

// Begins by felling the troops around the owner.
class ProjectilePerform_DotDamageByThunderRadiation : public ProjectilePerform_DotDamageByBeastNormalAttack {
 protected:
  void open(const ProjectileAttr& attr) const override { BurstAroundTroops(attr); }
  bool outlastsTarget() const override { return true; }

 private:
  static void BurstAroundTroops(const ProjectileAttr& attr);
};

// The same, high on the wreck.
class ProjectilePerform_DotDamageBySwordFlapping : public ProjectilePerform_DotDamageByThunderRadiation {
 protected:
  Vec3 hitPosition(const Wreck& wreck, int index) const override;
};

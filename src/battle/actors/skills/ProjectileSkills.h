// The skills that shoot. They differ only in where a shot starts and where it is aimed: what it does from
// there is up to its projectile type.
#pragma once

#include "battle/actors/skills/BeastSkillPattern.h"

// One shot from the contact at the target.

class BeastSkillState_SonicBoom : public BeastSkillPattern {};
class BeastSkillState_StrongFist : public BeastSkillPattern {};
class BeastSkillState_FireMissile : public BeastSkillPattern {};
class BeastSkillState_GatlingGun : public BeastSkillPattern {};
class BeastSkillState_ThunderRadiation : public BeastSkillPattern {};
class BeastSkillState_BuckshotMissile : public BeastSkillPattern {};

class BeastSkillState_Slash : public BeastSkillPattern {
 public:
  void EnterAction() override;
};

// One shot that appears at the foot of the target.
class DropPattern : public BeastSkillPattern {
  void goOff(Vec3 contact) override;
};

class BeastSkillState_ThunderDrop : public DropPattern {};
class BeastSkillState_PrickleRise : public DropPattern {};
class BeastSkillState_TurtlePrickle : public DropPattern {};

// The same, half way up it.
class RainPattern : public BeastSkillPattern {
  static constexpr float PROJECTILE_POSITION_OFFSET_Y = 2.7f;

  void goOff(Vec3 contact) override;
};

class BeastSkillState_BeamRain : public RainPattern {};
class BeastSkillState_BoneRain : public RainPattern {};

class BeastSkillState_SwordFlapping : public RainPattern {
 public:
  void EnterAction() override;
};

// One shot along the ground at the target.
class WhirlPattern : public BeastSkillPattern {
  void goOff(Vec3 contact) override;
};

class BeastSkillState_Cyclone : public WhirlPattern {};
class BeastSkillState_BatCyclone : public WhirlPattern {};

// One shot along the ground, a set distance ahead.
class WavePattern : public BeastSkillPattern {
  void goOff(Vec3 contact) override;
};

class BeastSkillState_PowerWave : public WavePattern {};
class BeastSkillState_EnergyWave : public WavePattern {};

// One shot from the contact, a set distance ahead. Bolts are thrown the same way.
class BeastSkillState_ThrowRock : public BeastSkillPattern {
  void goOff(Vec3 contact) override;
};

// A beam, which the beast holds and which breaks off when it flees.
class BeamPattern : public BeastSkillPattern {
 protected:
  void goOff(Vec3 contact) override;
  bool isWreckWithin(float distance) const;
};

class BeastSkillState_LaserBeam : public BeamPattern {};

class BeastSkillState_ElectricWave : public BeamPattern {
 public:
  void EnterAction() override;
};

class BeastSkillState_SlashMu : public BeamPattern {
 public:
  void EnterAction() override;

 private:
  void setOnFinishSkillAnimation(ePawnState next) override;
};

// A row of shots, each further ahead and later than the one before.
class VolleyPattern : public BeastSkillPattern {
 protected:
  // The row is counted from `origin`, where no shot starts.
  void shootVolley(Vec3 origin, Vec3 target) const;
};

class BeastSkillState_CarpetBoming : public VolleyPattern {
  void goOff(Vec3 contact) override;
};

class BeastSkillState_PrickleDrop : public VolleyPattern {
  void goOff(Vec3 contact) override;
};

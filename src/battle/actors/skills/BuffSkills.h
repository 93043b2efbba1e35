// The skills that strengthen or heal. A buff works by leaving its skill on, or a flag of BattleBuffInfos set:
// the formulas for power and gold read those.
#pragma once

#include "battle/actors/skills/BeastSkillPattern.h"

class BeastSkillState_NoSkill : public BeastSkillPattern {
 public:
  void EnterAction() override;
};

// A buff that lasts until the stage changes.
class LastingBuffPattern : public BeastSkillPattern {
 protected:
  void setSkillFinishCallBacks() override;
  virtual void wearOff() {}
};

class BeastSkillState_AttackGoldUp : public LastingBuffPattern {
  void goOff(Vec3 contact) override;
};

class BeastSkillState_AttackGoldUpWhole : public LastingBuffPattern {
 public:
  void EnterAction() override;

 private:
  void goOff(Vec3 /*contact*/) override { playFXToWholeBeast(); }
  void wearOff() override;
  void playFXToWholeBeast();
};

class BeastSkillState_OffensePowerUp : public LastingBuffPattern {
  void goOff(Vec3 contact) override;
  void wearOff() override;
};

class BeastSkillState_OffensePowerUpWhole : public LastingBuffPattern {
 public:
  void EnterAction() override;

 private:
  void goOff(Vec3 contact) override;
  void wearOff() override;
  void playFXToWholeBeast();
};

// For one beast or the whole team. The skill ends with its target, the shorter wait only with the stage.
class BeastSkillState_AttackSpeedUp : public BeastSkillPattern {
  void goOff(Vec3 contact) override;
  void setSkillFinishCallBacks() override;
};

class BeastSkillState_HealSelf : public BeastSkillPattern {
  void goOff(Vec3 contact) override;
};

class BeastSkillState_HealSelfOnAttack : public BeastSkillPattern {
  void goOff(Vec3 contact) override;
};

class BeastSkillState_HealWhole : public BeastSkillPattern {
  void goOff(Vec3 contact) override;
};

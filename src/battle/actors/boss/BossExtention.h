// The bosses that fight with skills: each attack is one of two, and sweeps the road ten times.
#pragma once

#include "battle/actors/boss/Boss.h"
#include "battle/actors/boss/BossSkillData.h"

// A kind only has to supply its timing through SetAttackData; the choice of skill and the sweeps
// are shared.
class BossExtention : public Boss {
 public:
  // Stays 0 until Initialize has run. PrepareBossPower divides by it, so it must come later.
  int AttackCount = 0;

  void Initialize() override;
  void InitializeFSMStates() override;
  void Fire() override;
  void PrepareBossPower() override { setBossPower(AttackCount); }

  const BossSkillData& SelectSkill() const;

 protected:
  // What the three have in common.
  static constexpr float ATTACK_DETECT_RANGE = 35;
  static constexpr int ATTACK_COUNT = 10;

  virtual void SetAttackData() = 0;
  // Called once per attack, after the animation has been triggered and before the routine starts
  // its first wait.
  virtual void ReadyFire(const BossSkillData& /*skill*/) {}

  void setAttackData(float delay, float duration);

 private:
  void initValues();
  engine::Routine useSkill(BossSkillData skill);
  void playBeastHitFX(Vec3 hitPos) const;

  const BossSkillDataManager::SkillSet* m_dicSkillDataSet = nullptr;
  // Null until the first Fire; points into the skill set and isn't owned.
  const BossSkillData* m_kSelectedSkill = nullptr;
  RangeXInfo attackRangeInfo;
};

class BossGreenLight : public BossExtention {
 protected:
  // These set the damage too: (3 + 4.6) / 10 makes each hit 0.76 times the boss power.
  static constexpr float ATTACK_DELAY = 3, ATTACK_DURATION = 4.6f;

  void SetAttackData() override { setAttackData(ATTACK_DELAY, ATTACK_DURATION); }
};

class BossEvilKing : public BossExtention {
 protected:
  // Here a hit does (4 + 4.5) / 10, or 0.85 times the boss power.
  static constexpr float ATTACK_DELAY = 4, ATTACK_DURATION = 4.5f;

  void SetAttackData() override { setAttackData(ATTACK_DELAY, ATTACK_DURATION); }
};

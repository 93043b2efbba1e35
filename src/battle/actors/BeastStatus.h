// A battle beast's numbers.
#pragma once

#include "data/BeastData.h"
#include "data/BeastSkillAttr.h"
#include "data/eBeastRole.h"

// A view of one owned beast. Every stat is read afresh, so that an upgrade shows at once.
class BeastStatus {
 public:
  static constexpr float AniSpeed = 1;

  // Of no beast: nothing may be read from it.
  BeastStatus() = default;
  explicit BeastStatus(BeastDataPtr data);

  int ID() const { return beastData->ID; }
  eBeastRole Role() const { return beastData->Role(); }
  float Power() const;
  float Defense() const;
  float CriChance() const;
  float CriRate() const;
  float GoldLootChance() const;
  float GoldLootRate() const;
  float MeatLootChance() const;
  float CandyLootChance() const;

  float Stamina() const { return beastData->Stamina(); }
  void SetStamina(float stamina) { beastData->SetStamina(stamina); }
  float MaxStamina() const;
  float StaminaRate() const { return Stamina() / MaxStamina(); }

  // These two vary a little, so that a team does not move in step. The wait differs at every read.
  float AfterAttack();
  float MoveSpeed() const;
  void SetAfterAttackCondition();
  void SetMoveSpeedCondition();

 private:
  static constexpr float assistMoveSpeedMaxRate = 0.1f;
  static constexpr float assistAfterAttackMaxRate = 0.35f;

  BeastDataPtr beastData;
  float assistMoveSpeedRate = 0;
  float assistAfterAttackRate = 0;
};

// What holds for one beast only while it is on the field.
struct BeastPlayStatus {
  static constexpr float SKILL_SCALE_UP_RATIO = 0.15f;

  float SpawnDelay = 0;
  bool IsStandBy = false;  // waiting for the curtain to open
  int CurStageLaneIndex = 0;
  float AttackRange = 0;
};

// The wait after a beast's attack, which its own skill or a friend's may shorten.
class AttackSpeedUpEntity {
 public:
  AttackSpeedUpEntity() = default;
  AttackSpeedUpEntity(float fWaitTime, const BeastSkillAttr& kSkillAttribute)
      : m_fWaitTime(fWaitTime), m_fWaitTimeRatio(kSkillAttribute.Constant), m_fOriginWaitTime(fWaitTime) {}

  float WaitTime() const { return m_fWaitTime; }
  void ApplyValue() { ApplyValue(*this); }
  void ApplyValue(const AttackSpeedUpEntity& caster) {
    m_fWaitTime = m_fOriginWaitTime * (1 / caster.m_fWaitTimeRatio);
  }
  void ResetValue() { m_fWaitTime = m_fOriginWaitTime; }

 private:
  float m_fWaitTime = 0;
  float m_fWaitTimeRatio = 1;
  float m_fOriginWaitTime = 0;
};

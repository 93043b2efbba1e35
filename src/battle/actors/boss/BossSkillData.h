// The skills of the last three bosses.
#pragma once

#include <string>

#include "engine/base/Dictionary.h"
#include "engine/base/Enum.h"
#include "engine/scene/Ref.h"

class FXDestroySelf;

ENUM(EBossSkillType, Attack_A, Attack_B, Attack_C);

struct BossSkillData {
  BossSkillData(float beforeDelay, float interval, float afterDelay, std::string sfx,
                Ref<FXDestroySelf> hitFX);

  EBossSkillType SkillType = EBossSkillType::Attack_A;
  // Seconds: of the wind-up, before each hit, and after the last.
  float BeforeDelay, Interval, AfterDelay;
  Ref<Object> HitFXObject;
  std::string SFX;
  // The animator's trigger.
  std::string AnimationName;
};

class BossSkillDataManager {
 public:
  // By index, from 0.
  using SkillSet = Dictionary<int, BossSkillData>;

  // The first call needs the effect catalogue.
  static const BossSkillDataManager& Instance();
  // Throws for a boss without skills.
  const SkillSet& GetSkillDataSet(int bossID) const { return m_dicBossSkillData.At(bossID); }

 private:
  BossSkillDataManager();
  void add(int bossID, std::initializer_list<BossSkillData> skills);

  Dictionary<int, SkillSet> m_dicBossSkillData;
};

// The boss that holds a blade against the foremost beast for ten quick cuts, with either hand in turn.
#pragma once

#include "battle/actors/boss/Boss.h"

class BossSlasher : public Boss {
 public:
  void Initialize() override;
  void InitializeFSMStates() override;
  void Fire() override;
  void PrepareBossPower() override { setBossPower(oneTimeAttackDamageCount); }

  void onAttackA(Vec3 contactPos) override { StartRoutine(slash(contactPos)); }
  void onAttackB(Vec3 contactPos) override { StartRoutine(slash(contactPos)); }

 private:
  static constexpr int oneTimeAttackDamageCount = 10;
  static constexpr float attackPeriod = 0.2f;

  engine::Routine slash(Vec3 contactPos);
  static void playSlasherHitFX(Vec2 hitPos);

  // Whether hand A is next.
  bool attackHand = false;
};

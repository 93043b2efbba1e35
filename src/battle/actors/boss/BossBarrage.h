// The bosses that wind up and then sweep the road twenty times.
#pragma once

#include "battle/actors/boss/Boss.h"

// The constructor takes what differs between the kinds; ranges and delays are the same for all and
// are set in Initialize.
class BossBarrage : public Boss {
 public:
  void Initialize() override;
  void InitializeFSMStates() override;
  void Fire() override;
  void PrepareBossPower() override { setBossPower(oneTimeAttackDamageCount); }

 protected:
  BossBarrage(float windUp, float duration, const char* sound, Ref<FXDestroySelf> hitFX);

 private:
  // Serves both as the number of sweeps and as the divisor of the power, so changing it keeps the
  // damage of a whole attack.
  static constexpr int oneTimeAttackDamageCount = 20;

  engine::Routine barrage();
  void playBeastHitFX(Vec3 hitPos) const;

  float windUp;
  // Only the pointer is kept, so the text must outlive the boss, as a string literal does.
  const char* sound;
  Ref<FXDestroySelf> hitFX;
  RangeXInfo attackRangeInfo;
};

class BossRocket : public BossBarrage {
 public:
  BossRocket();
};

class BossAudioMania : public BossBarrage {
 public:
  BossAudioMania();
};

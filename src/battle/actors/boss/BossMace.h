// The bosses that club the foremost beast: sixteen swings of two blows, each swing faster than the last. The
// animation drives it all.
#pragma once

#include "battle/actors/boss/Boss.h"

class BossMace : public Boss {
 public:
  BossMace() { AttackDuration = 12.77f; }

  void Initialize() override;
  void InitializeFSMStates() override;
  void Fire() override { setAnimatorByAttack(); }
  void PrepareBossPower() override { setBossPower(30); }

  void onAttackA(Vec3 contactPos) override { strike(contactPos, "Boss_600_skill1"); }
  void onAttackB(Vec3 contactPos) override { strike(contactPos, "Boss_600_skill2"); }
  void OnMessage(const engine::Message& message) override;

 private:
  void setAnimatorByAttack();
  void onFinishAttackAnimation();
  void strike(Vec3 contactPos, const char* sound);
  static void playMaceHitFX(Vec2 hitPos);

  int maceAttackCount = 0;
  float addedAnimSpeed = 1;
};

// The same, with a longer swing.
class BossMeatMania : public BossMace {
 public:
  BossMeatMania() { AttackDuration = 14.43f; }
};

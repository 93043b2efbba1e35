// The boss of stage 2000. He neither sinks nor drops anything: his first death begins the ending, and any
// later one ends the stage when he has had his scene.
#pragma once

#include <array>

#include "battle/actors/boss/BossExtention.h"

class BossLast : public BossExtention {
 public:
  void InitializeFSMStates() override;

 protected:
  static constexpr float ATTACK_DELAY = 3;
  // By skill.
  static constexpr std::array ATTACK_DURATION{4.5f, 8.0f};

  void SetAttackData() override { setAttackData(ATTACK_DELAY, ATTACK_DURATION[0]); }
  void ReadyFire(const BossSkillData& skill) override;
};

class BossStateBattle_Last_Destroying : public WreckState {
 public:
  using WreckState::WreckState;

  void Enter() override;
  void Doing() override;
};

class BossStateBattle_Last_Death : public WreckState {
 public:
  using WreckState::WreckState;

  void Enter() override;
  void Doing() override;

 private:
  float elapsedTime = 0;
  bool isFinishDestroyFX = false;
};

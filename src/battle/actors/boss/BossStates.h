// A boss's round: watch, attack, rest.
#pragma once

#include "battle/actors/WreckStates.h"
#include "battle/stage/projectile/RangeCreator.h"

class Boss;

// A state that counts its seconds and keeps an eye on the road.
class BossWatchState : public WreckState {
 public:
  explicit BossWatchState(Ref<Boss> boss);

  void Enter() override;

 protected:
  // Counts this frame.
  bool hasWaited(float seconds);
  bool seesBeasts() const;

  Ref<Boss> boss;
  float elapsedTime = 0;

 private:
  RangeXInfo rangeXInfo;
};

class BossStateBattle_Idle : public BossWatchState {
 public:
  using BossWatchState::BossWatchState;

  void Doing() override;

 protected:
  virtual void beginAttack();

 private:
  static constexpr float beastDetectTime = 0.5f;
};

// For bosses too large for the usual view: it has the camera draw back first.
class BossStateBattle_GreenLight_Idle : public BossStateBattle_Idle {
 public:
  using BossStateBattle_Idle::BossStateBattle_Idle;

 protected:
  void beginAttack() override;
};

// Fires, and leaves it to the attack to say when it is over.
class BossStateBattle_LongAttack : public WreckState {
 public:
  explicit BossStateBattle_LongAttack(Ref<Boss> boss);

  void Enter() override;

 private:
  Ref<Boss> boss;
};

// Fires and rests at once, while the shots go on.
class BossStateBattle_Attack : public BossStateBattle_LongAttack {
 public:
  using BossStateBattle_LongAttack::BossStateBattle_LongAttack;

  void Enter() override;
};

class BossStateBattle_AfterAttack : public BossWatchState {
 public:
  using BossWatchState::BossWatchState;

  void Doing() override;
};

// A wreck's life: it stands, sinks and is dead. Bosses use these too, and derive their own from them.
#pragma once

#include "core/FSMState.h"

class Wreck;

// A state of a wreck, troop or boss that does nothing but what it overrides.
class WreckState : public FSMState {
 public:
  explicit WreckState(Ref<Wreck> wreck);

  void Enter() override {}
  void Doing() override {}
  void Exit() override {}

 protected:
  Ref<Wreck> wreck;
};

class WreckStateBattle_Spawn : public WreckState {
 public:
  using WreckState::WreckState;
};

class WreckStateBattle_Idle : public WreckState {
 public:
  using WreckState::WreckState;
};

// Explodes, takes the troops around with it, and sinks ever faster. Then it drops its loot and dies.
class WreckStateBattle_Destroying : public WreckState {
 public:
  using WreckState::WreckState;

  void Enter() override;
  void Doing() override;

 protected:
  void explode() const;
  void startSinking();
  void burstTroops() const;
  void WreckBreakDropRewards() const;

  float crumbleSpeed = 0.05f;
  float crumbleAccel = 0.1f;
  float crumbleTargetY = 0;
  int fewestCandies = 5, mostCandies = 9;
};

// Asks whether the stage is now cleared.
class WreckStateBattle_Death : public WreckState {
 public:
  using WreckState::WreckState;

  void Enter() override;
};

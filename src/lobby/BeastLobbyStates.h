// What a beast does in the lobby. It all runs in real time, whatever the speed of the battle.
#pragma once

#include "core/FSMState.h"
#include "engine/base/Math.h"

class BeastSpirit;

// About 1, so that beasts do not breathe in step.
float RandomIdleSpeed();

class BeastStateLobby : public FSMState {
 public:
  explicit BeastStateLobby(Ref<BeastSpirit> beast);

  void Doing() override {}
  void Exit() override {}

 protected:
  void startWalking(Vec2 target, float animationSpeed);
  // Returns the length of the step.
  float stepTowards(Vec2 target, float speed);

  Ref<BeastSpirit> beast;
};

class BeastStateLobby_Idle : public BeastStateLobby {
 public:
  using BeastStateLobby::BeastStateLobby;
  void Enter() override;
  void Doing() override;

 private:
  float idleTime = 0, elapedTime = 0;
};

// Glows as it comes out of its cage, until it has woken up.
class BeastStateLobby_Spawn : public BeastStateLobby {
 public:
  using BeastStateLobby::BeastStateLobby;
  void Enter() override;
  void Doing() override;
  void Exit() override;

 private:
  Color spawnColor;
  float fadeSpeed = 0;
};

class BeastStateLobby_Stroll : public BeastStateLobby {
 public:
  using BeastStateLobby::BeastStateLobby;
  void Enter() override;
  void Doing() override;

 private:
  static constexpr float moveSpeed = 0.5f;

  Vec2 targetPos{0};
  float movedDist = 0;
};

// Hurries back from outside the fence, or off the creator.
class BeastStateLobby_OutFence : public BeastStateLobby {
 public:
  using BeastStateLobby::BeastStateLobby;
  void Enter() override;
  void Doing() override;

 private:
  static constexpr float moveSpeed = 5;

  Vec2 targetPos{0};
};

// In the hand, or wherever the hand has left it: a lane slot, the mutant machine, the bin.
class BeastStateLobby_Picked : public BeastStateLobby {
 public:
  using BeastStateLobby::BeastStateLobby;
  void Enter() override;
  void Doing() override;
  void Exit() override;

 private:
  static constexpr float popSpeed = 12;

  float elapsedSize = 1, defaultSize = 1;
};

class BeastStateLobby_Paused : public BeastStateLobby {
 public:
  using BeastStateLobby::BeastStateLobby;
  void Enter() override;
  void Exit() override;
};

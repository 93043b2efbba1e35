// A piece of loot: it jumps out, bounces, lies still for a moment and then goes into its wallet.
#pragma once

#include <functional>

#include "engine/Engine.h"

class CoinItem : public engine::Component {
 public:
  enum class State { Bounce, Stop, Dead };

  // Its pool's, called when it has been credited.
  Action OnFinish;

  bool IsDead() const { return state == State::Dead; }

  // The ranges of its launch, along x and y.
  void SetSpreadMinMax(Vec2 min, Vec2 max);
  void StartDrop();
  // Its pool calls this every frame.
  void ExternalUpdate();
  // Collects it at once.
  void RequestPush();

 protected:
  virtual void AfterDrop() {}

 private:
  static constexpr float boundPower = 0.5f;
  static constexpr int bounceLimit = 6;
  static constexpr float gravity = 9.8f;

  void fly();
  void land();

  Vec2 spreadMax{2, 3}, spreadMin{-2, 2};
  int currentBounce = 0;
  Vec3 moveForce{0};
  float stopLifeTime = 0, stopElapsed = 0;
  // The boost on top of the launch, which gravity eats; and the boost that the next landing gives back.
  float upPower = 0, bouncePower = 0;
  float bounce = 0;
  // Each drop invents its own ground line, so that loot scatters over the road's depth.
  float fakeGround = 0;
  State state = State::Dead;
};

class ItemGoldCoin : public CoinItem {
 public:
  int64_t GoldAmount = 0;

 protected:
  void AfterDrop() override;
};

class ItemMeat : public CoinItem {
 public:
  int MeatAmount = 0;

 protected:
  void AfterDrop() override;
};

class ItemCandy : public CoinItem {
 public:
  int CandyAmount = 0;

 protected:
  void AfterDrop() override;
};

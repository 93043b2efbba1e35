/*
 * Moves a piece of loot from launch to wallet. StartDrop draws fresh launch values and enters
 * Bounce; ExternalUpdate then flies the piece until land puts it in Stop, and after its rest
 * RequestPush marks it Dead and credits it through AfterDrop.
 */
#include "battle/stage/loot/CoinItem.h"

#include "core/GameHost.h"
#include "core/GameScreen.h"
#include "data/UserProperty.h"

using engine::Clock;
using engine::Random;

void CoinItem::SetSpreadMinMax(Vec2 min, Vec2 max) {
  spreadMin = min;
  spreadMax = max;
}

void CoinItem::StartDrop() {
  constexpr float kLaunchSpeed = 7.5f;
  // Above the bottom of the battle band.
  constexpr float kRoadBottom = 0.5f, kRoadTop = 4;

  moveForce.x = Random::Range(spreadMin.x, spreadMax.x) * kLaunchSpeed;
  moveForce.y = Random::Range(spreadMin.y, spreadMax.y) * kLaunchSpeed;
  stopLifeTime = 0.5f + 0.5f * Random::Value();
  upPower = bouncePower = Random::Range(spreadMin.y, spreadMax.y) * boundPower;
  bounce = 0.4f + 0.1f * Random::Value();

  const float y = Host()->Position().y;
  const float bottom = GameHost::GameScreen->BattleOffsetLeftBottom().y;
  fakeGround = y > bottom + kRoadTop ? Random::Range(bottom + kRoadBottom, bottom + kRoadTop) : y + 0.2f;

  // Pieces are reused by their pool, so the counters of the last drop must be cleared.
  stopElapsed = 0;
  currentBounce = 0;
  state = State::Bounce;
}

void CoinItem::ExternalUpdate() {
  if (state == State::Bounce) {
    fly();
  } else if (state == State::Stop) {
    // The rest runs on Clock::Delta, unlike the flight.
    stopElapsed += Clock::Delta();
    if (stopElapsed > stopLifeTime) RequestPush();
  }
}

// In real time, so that loot is thrown alike at any game speed.
void CoinItem::fly() {
  const float dt = Clock::RealDelta();
  const Vec3 moveTic = moveForce + Vec3(0, upPower, 0);
  Host()->Translate(moveTic * dt);
  moveForce.x = engine::Lerp(moveForce.x, 0, dt);
  // Takes about 96 off the boost per second; moveForce.y shrinks only on landing.
  upPower -= gravity * gravity * dt;
  if (Host()->Position().y <= fakeGround) land();
}

void CoinItem::land() {
  if (++currentBounce == bounceLimit) {
    state = State::Stop;
    return;
  }
  // The boost is usually negative by now, so this adds a fifth of the fall: 1.5 and -20 give 5.5.
  upPower = bouncePower - 0.2f * upPower;
  moveForce.x *= 1.5f * bounce;
  moveForce.y *= bounce;
  bounce *= 0.85f;
  bouncePower *= bounce;
  if (upPower < 1) {
    upPower = bounce = 0;
    state = State::Stop;
  }
}

void CoinItem::RequestPush() {
  // Set before the credit, so that OnStageClear, walking a copy of the list, skips a piece already
  // collected.
  state = State::Dead;
  AfterDrop();
}

void ItemGoldCoin::AfterDrop() {
  // Credit first: OnFinish hands the piece back to its pool.
  UserProperty::Gold.Add(static_cast<double>(GoldAmount));
  engine::Call(OnFinish);
}

void ItemMeat::AfterDrop() {
  UserProperty::Meat.Add(MeatAmount);
  engine::Call(OnFinish);
}

void ItemCandy::AfterDrop() {
  UserProperty::Candy.Add(CandyAmount);
  engine::Call(OnFinish);
}

/*
 * The base that the boss kinds build on: it prepares the template's parts and the gauge, turns the
 * stage's boss power into damage per hit, and offers the sweep that hits the beasts on the road. A
 * kind starts its attack in Fire and ends it through finishAttack.
 */
#include "battle/actors/boss/Boss.h"

#include <algorithm>
#include <limits>

#include "battle/actors/Beast.h"
#include "battle/actors/GaugeBar.h"
#include "battle/actors/Markers.h"
#include "battle/actors/boss/BossFireSpawn.h"
#include "battle/stage/beasts/BattleBeastGenerator.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "core/App.h"
#include "data/GameData.h"
#include "engine/render/Camera.h"

using enum ePawnState;

// Wreck::Initialize goes first because initValues moves the gauge it has set up.
// InitializeFSMStates is virtual, so the kind's own states are added here.
void Boss::Initialize() {
  Wreck::Initialize();
  initValues();
  InitializeFSMStates();
}

void Boss::initValues() {
  findPivotAndDebris();
  if (const auto muzzle = Host()->GetInChildren<FireSpawnMarker>()) FireSpawn = muzzle->Host();
  Stat.HP = Stat.MaxHP;

  // Over a boss's head the bar would be out of sight.
  if (const auto place = Host()->Find("Gauge")) {
    const Ref<Object> gauge = MainGauge()->Host();
    gauge->SetLocalPosition(place->LocalPosition());
    gauge->SetLocalScale(place->LocalScale());
    // Position and scale are copied from the child before it becomes the gauge's own child;
    // afterwards its local values would be relative to the gauge.
    place->SetParent(gauge);
    place->SetActive(true);
    gauge->GetOrAdd<GaugeKeeper>()->StaysInBand = true;
  }
}

bool Boss::isDestroyingOrDeath() const {
  return currentState == Battle_Destroying || currentState == Battle_Death;
}

void Boss::setBossPower(float attackCount) {
  // AttackDelay and AttackDuration must be set by now. With 20 hits, a rest of 4 and an attack of
  // 6.15, a hit does 10.15 / 20, about 0.51 times the boss power.
  Stat.Power = GameData::GetBossPower() / attackCount * (AttackDelay + AttackDuration);
}

void Boss::finishAttack() {
  if (!isDestroyingOrDeath()) SetCurrentState(Battle_AfterAttack);
}

RangeXInfo Boss::sweepRange() const {
  constexpr float kAhead = 32, kBehind = 8;

  const Vec3 attackContactor = Host()->Get<BossFireSpawn>()->Item(0);
  return RangeCreator::GetRangeX(eRangePivot::Left, attackContactor.x, kAhead, {0, kBehind});
}

void Boss::sweep(RangeXInfo range, const std::function<void(Vec3)>& playFX) const {
  constexpr float kShareOfTheOthers = 0.2f;

  auto beasts = beastFinder().FindBeastsInRange(range.StartX, range.EndX);
  // Sorts by descending x, so the beast furthest right comes first and is the one that takes the
  // full share.
  std::ranges::stable_sort(beasts, std::greater(), [](Ref<Beast> beast) { return beast->Position().x; });
  for (float share = 1; const auto& beast : beasts) {
    GameHost::SendDamageToBeast(beast, Stat.Power * share, beast->RandomHitPos(), playFX);
    share = kShareOfTheOthers;
  }
}

const BattleBeastFinder& Boss::beastFinder() { return *GameHost::BattleBeastGenerator->Finder; }

Vec2 RandomEmptySpot(Vec2 muzzle) {
  return muzzle + Vec2{-engine::Random::Range(5.0f, 13.0f), engine::Random::Range(6.0f, 9.0f)};
}

// How troops shoot: gunfire that hits or misses at once, or a salvo of missiles.
#pragma once

#include <functional>

#include "battle/stage/projectile/RangeCreator.h"
#include "data/eTroopRole.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"

class FXDeactiveSelf;
class Troop;

struct TroopAttackAttr {
  eTroopFire FireType = eTroopFire::Normal;
  // Shots in one burst.
  int OneTimeAttackCount = 0;
  // The muzzle.
  Ref<Object> FireSpawn;
  Ref<Troop> owner;
  // Seconds from one burst to the next.
  float AttackDelay = 0;
  float AttackRange = 33.5f;

  Vec3 FireSpawnPos() const { return FireSpawn->Position(); }
  RangeXInfo LeftAttackRange() const;
  RangeXInfo RightAttackRange() const;
  RangeXInfo AttackRangeByLookAt() const;
};

class ITroopAttack {
 public:
  // Kicks the troop back as a shot starts, and forward again as it ends.
  using Rebound = std::function<void(bool isStart)>;

  virtual ~ITroopAttack() = default;
  // One burst.
  virtual engine::Routine ExecuteAttack() = 0;
};

// A burst that has begun is fired to its end, also by a troop that dies meanwhile.
class TroopNormalAttack : public ITroopAttack {
 public:
  using SortTrail = std::function<void(Ref<FXDeactiveSelf>)>;

  TroopNormalAttack(Ref<Troop> troop, int oneTimeAttackCnt, Ref<Object> fireSpawn, Rebound reboundTroop,
                    SortTrail locusSortingOrder);
  engine::Routine ExecuteAttack() override;

 private:
  // Returns where the shot ends.
  Vec2 hitOrMiss() const;

  int oneTimeAttackCnt;
  Ref<Troop> troop;
  Ref<Object> fireSpawn;
  Rebound reboundTroop;
  SortTrail locusSortingOrder;
};

class TroopMissileAttack : public ITroopAttack {
 public:
  TroopMissileAttack(Ref<Troop> owner, Rebound reboundTroop);
  engine::Routine ExecuteAttack() override;

 private:
  void launch() const;

  Ref<Troop> owner;
  Rebound reboundTroop;
};

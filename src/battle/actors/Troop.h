// An enemy soldier or vehicle. It waits, fires a burst at the nearest beast, and waits again. Nothing wears a
// troop down: it dies when something bursts it.
//
// A template needs a collider, a PivotMarker, a DebrisMarker on a sprite and a FireSpawnMarker. Its art faces
// left. This component is added to the clone.
#pragma once

#include <memory>

#include "battle/actors/TroopAttack.h"
#include "battle/actors/Wreck.h"

class SpawnUnit;
struct SpawnArea;
struct TroopDB;

class Troop : public Wreck {
 public:
  TroopAttackAttr Attr;
  eTroopSize Size = eTroopSize::Normal;
  eTroopRole Role = eTroopRole::Ground;
  int AttachedLane = 0;
  // Whether its death may drop gold. Whoever bursts it decides.
  bool IsRequestReward = false;

  // A troop of that id at the parent's origin, set up but neither placed, scaled nor given its power.
  static Ref<Troop> Create(int troopID, int laneNum, Ref<Object> parent);

  void InitializeWholeInfo(const WreckStatus& wreckStatus, const TroopDB& troopDB, int laneNum);
  void Initialize() override;
  void InitializeFSMStates() override;
  void InitializeStatusPower(float targetDPS);
  void InitializeTransform(const SpawnUnit& spawnUnit, const SpawnArea& spawnArea,
                           bool isIncreaseFlyTroopPosY);

  bool IsGroundRole() const { return Role == eTroopRole::Ground; }
  bool IsLookAtLeft() const { return FaceDir().x < 0; }
  // Its left edge.
  float CollisionPoint() const;
  // Where it looks for a beast: only flyers turn round.
  RangeXInfo TargetRange() const {
    return IsGroundRole() ? Attr.LeftAttackRange() : Attr.AttackRangeByLookAt();
  }

  void AttemptAttack();
  void UpdateFlyTypeDirection();
  void PlayShootSound() const;

  // `requestGold` runs as the explosion starts, a moment later.
  void PlayTroopExplosionFX(Action requestGold) const;
  // Leaves its debris, for the generator to clear away with the stage.
  void Burst();
  // For a troop that the generator does not list. It leaves its debris and fires no more.
  void BurstWithoutGenerator();

 private:
  void showDeath();
  void reboundTroop(bool isStart);
  void setFireLocueSortingOrder(Ref<FXDeactiveSelf> locusFx) const;

  std::shared_ptr<ITroopAttack> attackExecutor;
  Ref<engine::SpriteRenderer> debrisRenderer;
};

// The sub-boss: three floors with two launchers each. The first shoots at the foremost beast on the ground,
// the second at any beast, and the third lobs missiles. The template has six fire spawns, in the
// enumeration's order.
#pragma once

#include <vector>

#include "battle/actors/boss/Boss.h"

class BossFireSpawn;
class DeactiveFXPool;

ENUM(eBossParkingTowerLauncher, FirstFloor1, FirstFloor2, SecondFloor1, SecondFloor2, ThirdFloor1,
     ThirdFloor2);

class BossParkingTowerAttack {
 public:
  struct LaunchInfo {
    static constexpr int LAUNCHER_COUNT = 6;
    static constexpr int MISSILE_SHOOT_COUNT = 6;

    LaunchInfo(eBossParkingTowerLauncher launcher, Vec3 fireSpawnPos, float detectDist, float bossPower);

    Vec3 FireSpawnPos;
    float DetectDist;
    RangeXInfo Range;
    // Of one shot.
    float Power;
    // The third floor has neither: its missiles find their own way.
    bool (*FindBeast)(RangeXInfo range) = nullptr;
    Vec2 (*SendDamageToBeast)(RangeXInfo range, float power) = nullptr;
    int OneTimeAttackCount = 1;
  };

  // An attack in which every shot lands deals `bossPower`.
  void Initialize(const BossFireSpawn& fireSpawns, float detectDist, float bossPower);

  engine::Routine FirstAndSecondFloorFire(eBossParkingTowerLauncher launcher) const;
  engine::Routine ThirdFloorFire(eBossParkingTowerLauncher launcher) const;

 private:
  static void shootMissile(const LaunchInfo& launch);

  Ref<DeactiveFXPool> normalShootFXPool, normalShootLocusFXPool, missileShootFXPool;
  std::vector<LaunchInfo> launchInfos;
};

class BossParkingTower : public Boss {
 public:
  BossParkingTowerAttack Attack;

  void Initialize() override;
  void InitializeFSMStates() override;
  void Fire() override;
  void PrepareBossPower() override;

 private:
  void AttackStart1stFloor();
  void AttackStart2ndFloor();
  void AttackStart3rdFloor();
};

// The war machine of stage 1000. The events of one animation fire its six guns in pairs, and then both
// launchers.
#pragma once

#include <array>

#include "battle/actors/boss/Boss.h"

class ProjectilePool;

class BossGeneralMainArmament {
 public:
  float OneShotPower = 0;

  void Initialize(Ref<Object> spawn);
  engine::Routine Fire() const;

 private:
  RangeXInfo fireRangeInfo;
  Ref<Object> fireSpawn;
};

class BossGeneralMissileLauncher {
 public:
  Ref<::ProjectilePool> ProjectilePool;
  float OneShotPower = 0;

  // Launcher 0 is the near one.
  void Initialize(Ref<Object> spawn, Ref<Object> boss, int index);
  // Three missiles.
  engine::Routine Fire() const;

 private:
  Ref<Object> fireSpawn, owner;
};

class BossGeneral : public Boss {
 public:
  // The launchers fire this many seconds into the attack, which ends with them; its clip keys them there.
  static constexpr float kSalvo = 2.05f;

  void Initialize() override;
  void InitializeFSMStates() override;
  void Fire() override;
  void PrepareBossPower() override;

  void OnMessage(const engine::Message& message) override;
  void OnDestroyed() override;

 private:
  static constexpr int MAIN_ARMAMENT_COUNT = 6;
  static constexpr int MISSILE_LAUNCHER_COUNT = 2;

  void initWeapons();
  void firePair(int pair);
  void OnMissileLauncher();

  std::array<BossGeneralMainArmament, MAIN_ARMAMENT_COUNT> mainArmaments;
  std::array<BossGeneralMissileLauncher, MISSILE_LAUNCHER_COUNT> missileLaunchers;
};

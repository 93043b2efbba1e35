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
  // Each launcher fires this many, one after another.
  static constexpr int kMissiles = 3;
  static constexpr float kMissileGap = 0.3f;

  Ref<::ProjectilePool> ProjectilePool;
  float OneShotPower = 0;

  // Launcher 0 is the near one.
  void Initialize(Ref<Object> spawn, Ref<Object> boss, int index);
  engine::Routine Fire() const;

 private:
  Ref<Object> fireSpawn, owner;
};

class BossGeneral : public Boss {
 public:
  // The attack's timing, which its clip keys too: the three pairs of guns fire at these seconds, and both
  // launchers at kSalvo, which ends the attack.
  static constexpr float kVolleys[] = {0.45f, 0.85f, 1.25f};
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

// Beside the General's animator: passes the events of its attack clip on to the General above, each under the
// name that the General hears.
class BossGeneralAnimationEvent : public engine::Component {
 public:
  void OnMessage(const engine::Message& message) override;
};

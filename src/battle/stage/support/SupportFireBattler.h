// The two helpers that fly with the team for a while: one heals it and one shoots at wrecks.
//
// A template faces right. Its animator takes "IsMove" and "Attack_1", and the attack sends
// "OnShootProjectile".
#pragma once

#include "battle/stage/projectile/RangeCreator.h"
#include "core/FSMState.h"
#include "data/Broadcaster.h"
#include "data/eProjectileType.h"
#include "engine/base/Enum.h"
#include "engine/scene/Object.h"

namespace engine {
class Animator;
}
class ProjectilePool;

ENUM(eSupportFireBattlerState, Spawn, Idle, Move, DoAct, ExitBattle);
ENUM(eSupportFireDir, Left, Right);

class SupportFireBattler : public engine::Component {
 public:
  // Where its shots start.
  Ref<Object> AttackContactor;

  FSMStateList StateList;
  Ref<engine::Animator> Animator;
  Ref<::ProjectilePool> ProjectilePool;
  bool IsActivate = false;
  float ExitSpeed = 15, MoveSpeed = 10;
  // Seconds that it stays.
  float Duration = 0;
  // How far ahead it notices a wreck.
  float ActDetectRange = 0;

  virtual void Initialize();
  virtual void InitializeFSMStates() = 0;
  // Fires one shot.
  virtual void ExecuteAct() = 0;

  void EnterTheBattle();
  void ExitTheBattle();
  // Back to the left edge. Its stay runs on.
  void SetStageChangeStatus();

  eSupportFireBattlerState CurrentState() const { return currentState; }
  void InitializeState(eSupportFireBattlerState state);
  // The new state may at once hand over to another.
  void SetCurrentState(eSupportFireBattlerState state);
  Broadcaster<eSupportFireBattlerState>& OnChangeState() { return onChangeStageMIC.Broadcaster(); }

  Vec3 Position() const { return Host()->Position(); }
  eSupportFireDir FaceDir() const;
  void SetFaceDir(eSupportFireDir dir);
  void Move(float speed);
  RangeXInfo RangeTo(eSupportFireDir side, float range) const;

  // Plays the attack, in which OnShootProjectile lets the shot go.
  void WindUp();
  void OnShootProjectile();

  void OnUpdate() override;
  void OnMessage(const engine::Message& message) override;

 protected:
  void createPool(eProjectileType type, std::string name);
  // Spawn and ExitBattle.
  void addSharedStates();

 private:
  void returnToSpawn();

  Action ActionShootProjectile;
  Broadcaster<eSupportFireBattlerState>::MIC onChangeStageMIC;
  eSupportFireBattlerState currentState = eSupportFireBattlerState::Idle;
  float elapsedTime = 0;
};

class SupportFireFlyHealer : public SupportFireBattler {
 public:
  void Initialize() override;
  void InitializeFSMStates() override;
  void ExecuteAct() override;

  // Turns to a side on which there are beasts.
  void FaceBeasts();

 private:
  static constexpr float healShootRange = 15;

  // Just behind some beast, so that the splash reaches its neighbours too.
  float pickTargetX() const;
};

class SupportFireFlyAttacker : public SupportFireBattler {
 public:
  void Initialize() override;
  void InitializeFSMStates() override;
  void ExecuteAct() override;
};

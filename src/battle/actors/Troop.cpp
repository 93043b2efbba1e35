/*
 * Builds a troop from its database record and runs it through idle, attack and death. Idle counts
 * the delay and then enters attack, which starts the shooting routine and returns to idle at once.
 * The shooting itself lives in an executor chosen by fire type, which calls back into the troop
 * for recoil and trail order. Death plays the explosion, swaps the art for debris and leaves the
 * removal to the generator. Setting up, placing and giving power are separate steps, in that
 * order.
 */
#include "battle/actors/Troop.h"

#include "battle/actors/FieldDebris.h"
#include "battle/actors/Markers.h"
#include "battle/actors/TroopPredefinedData.h"
#include "battle/stage/beasts/BattleBeastGenerator.h"
#include "battle/stage/beasts/BattleLaneHandler.h"
#include "battle/stage/field/BattleTroopGenerator.h"
#include "battle/stage/field/SpawnTemplate.h"
#include "battle/stage/field/WreckSpawnZones.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "core/App.h"
#include "core/SceneObjectCreator.h"
#include "core/fx/DeactiveFXPool.h"
#include "core/sound/SoundSystem.h"
#include "data/GameData.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"

using namespace engine;
using enum ePawnState;

namespace {

// Gives Doing and Exit empty bodies, so a state overrides just what it needs.
class TroopState : public FSMState {
 public:
  explicit TroopState(Ref<Troop> troop) : FSMState(troop), troop(troop) {}
  void Doing() override {}
  void Exit() override {}

 protected:
  Ref<Troop> troop;
};

class TroopStateBattle_Idle : public TroopState {
 public:
  using TroopState::TroopState;

  void Enter() override {
    // The state object is reused, so the timer has to restart on each entry.
    elapsedTime = 0;
    troop->UpdateFlyTypeDirection();
  }

  void Doing() override {
    elapsedTime += Clock::Delta();
    if (elapsedTime <= troop->Attr.AttackDelay) return;
    // With no beast on the screen the troop enters idle again, which restarts the delay and lets a
    // flyer turn. This call comes last because the state may have changed by the time it returns.
    troop->SetCurrentState(GameHost::IsBeastInsideScreen() ? Battle_Attack : Battle_Idle);
  }

 private:
  float elapsedTime = 0;
};

// The burst runs on while the troop already waits for the next.
class TroopStateBattle_Attack : public TroopState {
 public:
  using TroopState::TroopState;

  void Enter() override {
    // The routine starts before the change to idle, so the next delay counts from the start of the
    // burst, not from its end.
    troop->AttemptAttack();
    troop->SetCurrentState(Battle_Idle);
  }
};

class TroopStateBattle_Death : public TroopState {
 public:
  using TroopState::TroopState;

  void Enter() override {
    Action requestGold;
    if (troop->IsRequestReward) {
      // Captures a copy of the position, not the troop, because the explosion may start after a
      // short delay. Without a reward the action stays empty. IsRequestReward has to be set before
      // this state is entered.
      requestGold = [place = troop->Position()] { GameHost::RequestFieldObjBreakGold(place); };
    }
    troop->PlayTroopExplosionFX(requestGold);
    troop->Burst();
  }
};

}  // namespace

Ref<Troop> Troop::Create(int troopID, int laneNum, Ref<Object> parent) {
  const TroopDB& record = GameHost::GameDB->TroopDBDic.At(troopID);
  const auto troop = SceneObjectCreator::Instantiate(record.Template, Vec3(0), parent)->Add<Troop>();
  troop->InitializeWholeInfo(GameHost::CreateWreckStatus(troopID), record, laneNum);
  return troop;
}

// The order matters. The executor is built from Attr, and entering idle already reads Role and
// Attr to turn a flyer, so InitializeState comes last, after the states are listed.
void Troop::InitializeWholeInfo(const WreckStatus& wreckStatus, const TroopDB& troopDB, int laneNum) {
  Initialize();
  InitializeFSMStates();
  InitializeWreckInfo(wreckStatus);

  Attr = {.FireType = troopDB.FireType,
          .OneTimeAttackCount = troopDB.OneTimeShootCount,
          .FireSpawn = Host()->GetInChildren<FireSpawnMarker>(Search::All)->Host(),
          .owner = this,
          .AttackDelay = GameData::GetTroopAttackDelay()};
  AttachedLane = laneNum;
  Size = troopDB.Size;
  Role = troopDB.Role;
  PivotTrans->GetOrAdd<SortingGroup>()->Order = BattleLaneHandler::DrawingOrder(laneNum);

  const auto rebound = [self = Ref(this)](bool isStart) { self->reboundTroop(isStart); };
  if (Attr.FireType == eTroopFire::Missile) {
    attackExecutor = std::make_shared<TroopMissileAttack>(this, rebound);
  } else {
    // The shot count and muzzle are handed over here, so a later change to Attr does not reach
    // gunfire. Missiles read Attr again on each attack.
    attackExecutor = std::make_shared<TroopNormalAttack>(
        this, Attr.OneTimeAttackCount, Attr.FireSpawn, rebound,
        [self = Ref(this)](Ref<FXDeactiveSelf> trail) { self->setFireLocueSortingOrder(trail); });
  }
  Destroy(Host()->Get<TroopPredefinedData>());
  InitializeState(Battle_Idle);
}

void Troop::Initialize() {
  Wreck::Initialize();
  findPivotAndDebris();
  SetActiveMainGaugeBar(false);
  SetFaceDir({-1, 0, 0});
  debrisRenderer = DebrisObj->Get<SpriteRenderer>();
}

void Troop::InitializeFSMStates() {
  StateList.Add(Battle_Idle, std::make_unique<TroopStateBattle_Idle>(this));
  StateList.Add(Battle_Attack, std::make_unique<TroopStateBattle_Attack>(this));
  StateList.Add(Battle_Death, std::make_unique<TroopStateBattle_Death>(this));
}

// Needs the shot count and delay in Attr, so it has to follow InitializeWholeInfo.
void Troop::InitializeStatusPower(float targetDPS) {
  Stat.Power = GameData::GetDamageByDPS(targetDPS, Attr.OneTimeAttackCount, Attr.AttackDelay);
}

void Troop::InitializeTransform(const SpawnUnit& spawnUnit, const SpawnArea& spawnArea,
                                bool isIncreaseFlyTroopPosY) {
  constexpr float kFlyingHeight = 8, kRaisedFlyingHeight = 11;

  // On a lane at y 2, a ground troop stands at 2, a flyer at 10 and a raised flyer at 13.
  const float raise = IsGroundRole() ? 0 : isIncreaseFlyTroopPosY ? kRaisedFlyingHeight : kFlyingHeight;
  Host()->SetPosition({spawnArea.Center() + spawnUnit.Host()->LocalPosition().x,
                       GameHost::BattleLaneHandler->Item(AttachedLane).y + raise, 0});
  Host()->SetLocalScale(10);
}

float Troop::CollisionPoint() const { return Position().x - Coll2D()->Bounds().Extents().x; }

// Shooting

void Troop::AttemptAttack() { StartRoutine(attackExecutor->ExecuteAttack()); }

// Beasts on the left win when both sides have some. With none on either side, the flyer keeps its
// direction.
void Troop::UpdateFlyTypeDirection() {
  if (IsGroundRole()) return;
  const auto hasBeast = [](RangeXInfo range) {
    return !GameHost::BattleBeastGenerator->Finder->FindBeastsInRange(range.StartX, range.EndX).empty();
  };
  const bool isLeft = hasBeast(Attr.LeftAttackRange());
  if (!isLeft && !hasBeast(Attr.RightAttackRange())) return;

  SetFaceDir({isLeft ? -1 : 1, 0, 0});
  Vec3 scale = Host()->LocalScale();
  // The art faces left, so a positive x scale looks left: 10 becomes -10 for a beast on the right.
  // Taking the absolute value first keeps a repeated call from flipping it back.
  scale.x = isLeft ? std::abs(scale.x) : -std::abs(scale.x);
  Host()->SetLocalScale(scale);
}

void Troop::PlayShootSound() const {
  const std::string name = IsGroundRole() ? "Battle_Troop_Shoot" : "Battle_TroopB_Shoot";
  App::Instance()->Sound->Fx->Play(eSFX_Priority::Low, name + std::to_string(Random::Range(1, 5)));
}

// The two calls cancel out, 0.35 forward and back along x, so each start needs its end or the
// troop drifts from its place.
void Troop::reboundTroop(bool isStart) {
  constexpr float kRecoil = 0.35f;

  Host()->Translate({isStart ? kRecoil : -kRecoil, 0, 0});
  if (isStart && Animator) Animator->SetTrigger("Shoot");
}

// Integer division pairs the lanes: lane 3 gives 3 / 2 * 2 = 2, so the order is -3. Outside lanes
// 0 to 5 the trail keeps its order.
void Troop::setFireLocueSortingOrder(Ref<FXDeactiveSelf> locusFx) const {
  // -1, -3 and -5 for each pair of lanes, front to back.
  if (AttachedLane >= 0 && AttachedLane <= 5) locusFx->FX()->Order = -1 - AttachedLane / 2 * 2;
}

// Dying

void Troop::PlayTroopExplosionFX(Action requestGold) const {
  const auto pool = IsGroundRole() ? GameHost::BuildingDeathSmallFXPool : GameHost::TroopFlyingDeathFXPool;
  pool->PopObjRandomDelay(Position(), 0, 0.2f, std::move(requestGold));
}

// When this is reached through the death state, currentState is already Battle_Death, so it is not
// set here.
void Troop::Burst() {
  showDeath();
  GameHost::BattleTroopGenerator->ReserveDestroy(this);
}

void Troop::BurstWithoutGenerator() {
  showDeath();
  // Set directly, so the death state's Enter does not run: no explosion, no gold, no listener told
  // and nothing reserved with the generator. Stopping the routines cuts off a burst under way.
  currentState = Battle_Death;
  SetEnabled(false);
  StopAllRoutines();
}

void Troop::showDeath() {
  // A flyer leaves no heap; its art just disappears.
  if (IsGroundRole()) ShowFieldDebris(debrisRenderer);
  PivotTrans->SetActive(false);
  GameHost::PlaySFX(eSFX_Priority::Normal, "Battle_Troop_Destory" + std::to_string(Random::Range(1, 3)));
}

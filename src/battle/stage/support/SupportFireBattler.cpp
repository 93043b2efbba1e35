/*
 * Runs the two flying helpers as state machines. Each frame OnUpdate lets the current state move
 * the unit or change its phase, then counts the stay and sends the unit home when that is over. An
 * attack has two steps: WindUp stores the shot and starts the animation, and the animation's
 * message later releases it through ExecuteAct. Both units share the Spawn and ExitBattle states
 * and add their own Idle, Move and DoAct.
 */
#include "battle/stage/support/SupportFireBattler.h"

#include "battle/actors/Beast.h"
#include "battle/actors/Wreck.h"
#include "battle/stage/SubScene_Battle.h"
#include "battle/stage/beasts/BattleBeastGenerator.h"
#include "battle/stage/beasts/BattleLaneHandler.h"
#include "battle/stage/field/BattleWreckGenerator.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "battle/stage/projectile/ProjectilePool.h"
#include "battle/stage/projectile/ShotTools.h"
#include "core/GameScreen.h"
#include "core/sound/SoundSystem.h"
#include "data/GameData.h"
#include "data/ProjectileAttr.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "lobby/Scene_World.h"

using engine::Clock;
using engine::Random;
using enum eSupportFireDir;
using Phase = eSupportFireBattlerState;

namespace {

// How far outside the view a unit comes and goes.
constexpr float kOffScreen = 3;

// One object serves every visit to its phase, so Enter has to reset the clock. A subclass that
// overrides Enter and also uses hasWaited must call this Enter, as SpawnState does, or its first
// wait begins with time left over.
class UnitState : public FSMState {
 public:
  explicit UnitState(Ref<SupportFireBattler> unit) : unit(unit) {}
  void Enter() override { clock = 0; }
  void Doing() override {}
  void Exit() override {}

 protected:
  // True once in every `seconds`.
  bool hasWaited(float seconds) {
    // Adds the frame's time itself, so it should be called once per frame. The excess over
    // `seconds` is dropped.
    if ((clock += Clock::Delta()) < seconds) return false;
    clock = 0;
    return true;
  }

  bool seesWreck(eSupportFireDir side) const {
    return GameHost::IsWreckInRange(unit->RangeTo(side, unit->ActDetectRange));
  }

  // Onward with the team, or home when it has fled.
  void follow() const {
    unit->Animator->SetBool("IsMove", true);
    // The facing is set first, because Move goes whichever way the unit faces.
    unit->SetFaceDir(GameHost::hasAliveBeast() ? Right : Left);
    unit->Move(unit->MoveSpeed);
  }

  static constexpr float kRest = 2;
  Ref<SupportFireBattler> unit;

 private:
  float clock = 0;
};

// Waits out of sight until the team is on its way.
class SpawnState : public UnitState {
 public:
  using UnitState::UnitState;

  void Enter() override {
    UnitState::Enter();
    unit->Animator->SetBool("IsMove", false);
  }

  void Doing() override {
    // Looks at the beasts only about three times a second, and not at all while the unit is not in
    // battle.
    if (!unit->IsActivate || !hasWaited(0.3f)) return;
    const auto isOnItsWay = [](const Ref<Beast>& beast) { return beast->Position().x > 0; };
    if (std::ranges::any_of(GameHost::BattleBeastGenerator->GenerateBeasts, isOnItsWay)) {
      unit->SetCurrentState(Phase::Idle);
    }
  }
};

class ExitState : public UnitState {
 public:
  using UnitState::UnitState;

  void Enter() override {
    unit->SetFaceDir(Left);
    unit->Animator->SetBool("IsMove", true);
  }

  void Doing() override {
    // For a battle world 20 wide, the unit has left once its x is below -13.
    const bool hasLeft = unit->Position().x < -GameHost::GameScreen->BattleWorldWidth() / 2 - kOffScreen;
    hasLeft ? unit->ExitTheBattle() : unit->Move(unit->ExitSpeed);
  }
};

// Rests between heals. Unlike the attacker it always goes on to Move, which decides whether to
// heal again.
class HealerIdle : public UnitState {
 public:
  using UnitState::UnitState;

  void Doing() override {
    if (hasWaited(kRest)) unit->SetCurrentState(Phase::Move);
  }
};

class HealerMove : public UnitState {
 public:
  using UnitState::UnitState;

  void Doing() override {
    // A wreck to the right means there is a fight to support. Without one, or with no beast left
    // alive, the unit flies on.
    seesWreck(Right) && GameHost::hasAliveBeast() ? unit->SetCurrentState(Phase::DoAct) : follow();
  }
};

class HealerAct : public UnitState {
 public:
  using UnitState::UnitState;

  void Enter() override {
    if (!GameHost::BattleWreckGenerator->IsAllDeathState()) {
      unit.As<SupportFireFlyHealer>()->FaceBeasts();
      unit->WindUp();
    }
    // Goes to Idle straight from Enter. The shot is still pending then and leaves during the rest,
    // when the animation sends its message.
    unit->SetCurrentState(Phase::Idle);
  }
};

class AttackerIdle : public UnitState {
 public:
  using UnitState::UnitState;

  void Doing() override {
    // With a wreck still in range it attacks again without passing through Move, so it winds up
    // about every two seconds.
    if (hasWaited(kRest)) unit->SetCurrentState(seesWreck(unit->FaceDir()) ? Phase::DoAct : Phase::Move);
  }
};

class AttackerMove : public UnitState {
 public:
  using UnitState::UnitState;

  void Enter() override { unit->Animator->SetBool("IsMove", true); }
  void Doing() override { seesWreck(unit->FaceDir()) ? unit->SetCurrentState(Phase::DoAct) : follow(); }
};

class AttackerAct : public UnitState {
 public:
  using UnitState::UnitState;

  void Enter() override {
    unit->WindUp();
    unit->SetCurrentState(Phase::Idle);
  }
};

}  // namespace

void SupportFireBattler::Initialize() {
  Animator = Host()->GetInChildren<engine::Animator>();
  // The scale must start positive, since the sign of its x is what FaceDir reads.
  Host()->SetLocalScale(8);
}

void SupportFireBattler::createPool(eProjectileType type, std::string name) {
  // The leading :: is needed because the member of the same name hides the class.
  ProjectilePool = ::ProjectilePool::CreatePool(type, std::move(name),
                                                GameHost::Bind->Battle->SupportFireFXPoolParent, 3, 1);
}

void SupportFireBattler::addSharedStates() {
  StateList.Add(Phase::Spawn, std::make_unique<SpawnState>(this));
  StateList.Add(Phase::ExitBattle, std::make_unique<ExitState>(this));
}

// Calling this for a unit already in battle starts its stay afresh and puts it back at the left
// edge.
void SupportFireBattler::EnterTheBattle() {
  IsActivate = true;
  elapsedTime = 0;
  Host()->SetActive(true);
  returnToSpawn();
}

void SupportFireBattler::ExitTheBattle() {
  IsActivate = false;
  returnToSpawn();
  Host()->SetActive(false);
}

void SupportFireBattler::SetStageChangeStatus() {
  // Drops a shot that was wound up but not released, so a late animation message cannot fire it
  // into the new stage.
  ActionShootProjectile = nullptr;
  returnToSpawn();
}

void SupportFireBattler::returnToSpawn() {
  constexpr float kFlyingHeight = 8;

  // Starts 3 beyond the left edge of the view: with that edge at -10, x is -13. The depth stays as
  // it was.
  Host()->SetPosition({GameHost::GameScreen->GetBattleViewOffsetLeft() - kOffScreen,
                       GameHost::Bind->Battle->BattleResourcesTrans->Position().y + kFlyingHeight,
                       Position().z});
  SetFaceDir(Right);
  SetCurrentState(Phase::Spawn);
}

void SupportFireBattler::InitializeState(Phase state) {
  // Set before Enter, because Enter may itself call SetCurrentState, as the DoAct states do, and
  // that call must exit this state and not the previous one.
  currentState = state;
  StateList[state].Enter();
  onChangeStageMIC.Say(currentState);
}

void SupportFireBattler::SetCurrentState(Phase state) {
  StateList[currentState].Exit();
  InitializeState(state);
}

// The stay is counted here and not by a routine, which would die while the ending hides the battle.
void SupportFireBattler::OnUpdate() {
  if (!IsActivate) return;
  StateList[currentState].Doing();
  // Doing may have ended the battle through ExitTheBattle, so IsActivate is checked again. A unit
  // already on its way out is not timed, or it would enter ExitBattle anew every frame.
  if (!IsActivate || currentState == Phase::ExitBattle) return;
  if ((elapsedTime += Clock::Delta()) >= Duration) SetCurrentState(Phase::ExitBattle);
}

eSupportFireDir SupportFireBattler::FaceDir() const { return Host()->LocalScale().x > 0 ? Right : Left; }

void SupportFireBattler::SetFaceDir(eSupportFireDir dir) {
  // Mirrors the unit by its x scale, 8 to -8 or back. Asking for the side it already faces changes
  // nothing.
  if (dir != FaceDir()) Host()->SetLocalScale(Host()->LocalScale() * Vec3(-1, 1, 1));
}

void SupportFireBattler::Move(float speed) {
  // Facing left at a speed of 15, a frame of 0.02 seconds moves it by -0.3.
  Host()->Translate({(FaceDir() == Right ? speed : -speed) * Clock::Delta(), 0, 0});
}

RangeXInfo SupportFireBattler::RangeTo(eSupportFireDir side, float range) const {
  return RangeCreator::GetRangeX(side == Right ? eRangePivot::Right : eRangePivot::Left, Position().x, range);
}

void SupportFireBattler::WindUp() {
  // Holds one shot at most: a second wind-up before the message replaces the first. The target is
  // chosen only when the shot is released.
  ActionShootProjectile = [this] { ExecuteAct(); };
  Animator->SetBool("IsMove", false);
  Animator->SetTrigger("Attack_1");
}

// The exchange empties the stored action before it runs, so a repeated message does not fire the
// same shot twice.
void SupportFireBattler::OnShootProjectile() { engine::Call(std::exchange(ActionShootProjectile, nullptr)); }

void SupportFireBattler::OnMessage(const engine::Message& message) {
  if (message.name == "OnShootProjectile") OnShootProjectile();
}

// The healer

void SupportFireFlyHealer::Initialize() {
  SupportFireBattler::Initialize();
  ActDetectRange = 11.5f;
  Duration = GameData::GetSupportFireHealerDuration();
  createPool(eProjectileType::SupportFire_Healer, "HealerProjectilePool");
}

void SupportFireFlyHealer::InitializeFSMStates() {
  addSharedStates();
  StateList.Add(Phase::Idle, std::make_unique<HealerIdle>(this));
  StateList.Add(Phase::Move, std::make_unique<HealerMove>(this));
  StateList.Add(Phase::DoAct, std::make_unique<HealerAct>(this));
}

// Beasts on one side only decide the facing, and beasts on both sides leave it to an even draw.
// With none on either side it turns left.
void SupportFireFlyHealer::FaceBeasts() {
  constexpr float kLookAhead = 10;

  const bool isAhead = !shot::FindBeasts(RangeTo(Right, kLookAhead)).empty();
  const bool isBehind = !shot::FindBeasts(RangeTo(Left, healShootRange)).empty();
  SetFaceDir(isAhead && (!isBehind || Random::Value() > 0.5f) ? Right : Left);
}

void SupportFireFlyHealer::ExecuteAct() {
  constexpr int kLane = 2;

  auto attr = GameHost::GameDB->GetProjectileAttr(eProjectileType::SupportFire_Healer);
  attr->TargetPosition = {pickTargetX(), GameHost::BattleLaneHandler->Item(kLane).y, Position().z};
  attr->FireDir = engine::Normalized(attr->TargetPosition - Position());
  ProjectilePool->PopObj(AttackContactor->Position(), attr);
  GameHost::PlaySFX(eSFX_Priority::Normal, "Battle_Support_Healer_Skill");
}

// For a beast at x 20, a healer facing right aims between 16 and 19. Facing left, it aims 1 to 3
// to either side, so between 17 and 19 or 21 and 23. With no beast in range it aims a short way
// ahead of itself.
float SupportFireFlyHealer::pickTargetX() const {
  const auto beasts = shot::FindBeasts(RangeTo(FaceDir(), healShootRange));
  if (beasts.empty()) return Position().x + (FaceDir() == Right ? 3 : -Random::Range(3.f, 6.f));

  const float x = beasts[Random::Range(0, static_cast<int>(beasts.size()))]->Position().x;
  if (FaceDir() == Right) return x - Random::Range(1.f, 4.f);
  const float offset = Random::Range(1.f, 3.f);
  return Random::Value() > 0.5f ? x + offset : x - offset;
}

// The attacker

void SupportFireFlyAttacker::Initialize() {
  SupportFireBattler::Initialize();
  ActDetectRange = 16;
  Duration = GameData::GetSupportFireAttackerDuration();
  createPool(eProjectileType::SupportFire_Attacker, "AttackerProjectilePool");
}

// All five phases need an entry before the first InitializeState, which looks its state up in this
// list.
void SupportFireFlyAttacker::InitializeFSMStates() {
  addSharedStates();
  StateList.Add(Phase::Idle, std::make_unique<AttackerIdle>(this));
  StateList.Add(Phase::Move, std::make_unique<AttackerMove>(this));
  StateList.Add(Phase::DoAct, std::make_unique<AttackerAct>(this));
}

void SupportFireFlyAttacker::ExecuteAct() {
  constexpr int kLane = 3;

  const RangeXInfo range = RangeTo(FaceDir(), ActDetectRange);
  // Searched anew at release, since the wreck seen at wind-up may be gone by now. In that case
  // there is neither shot nor sound.
  const auto wreck = GameHost::BattleWreckGenerator->FindWreckInRange(range.StartX, range.EndX);
  if (!wreck) return;
  auto attr = GameHost::GameDB->GetProjectileAttr(eProjectileType::SupportFire_Attacker);
  attr->TargetPosition = {wreck->Position().x, GameHost::BattleLaneHandler->Item(kLane).y,
                          wreck->Position().z};
  ProjectilePool->PopObj(AttackContactor->Position(), attr);
  // The upper bound is left out, so the name ends in 01 or 02.
  GameHost::PlaySFX(eSFX_Priority::Normal,
                    "Battle_Support_Attacker_Skill_0" + std::to_string(Random::Range(1, 3)));
}

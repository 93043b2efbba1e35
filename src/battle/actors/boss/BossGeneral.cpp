/*
 * Runs the General's attack, which is paced by its animation clip. Fire only pulls the animator's
 * trigger; the clip's events then reach BossGeneralAnimationEvent, which renames them and sends
 * them up to BossGeneral, and OnMessage starts the weapons' routines. A gun damages a beast in its
 * range directly, while a launcher sends out missiles from a pool of its own. Both read their
 * OneShotPower when they fire, so PrepareBossPower has to run before the first event arrives.
 */
#include "battle/actors/boss/BossGeneral.h"

#include <utility>

#include "battle/actors/ClipEvents.h"
#include "battle/actors/boss/BossFireSpawn.h"
#include "battle/actors/boss/BossStates.h"
#include "battle/stage/SubScene_Battle.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "battle/stage/projectile/ProjectilePool.h"
#include "battle/stage/projectile/ProjectileResFactory.h"
#include "core/fx/DeactiveFXPool.h"
#include "core/sound/SoundSystem.h"
#include "data/GameData.h"
#include "engine/animation/Animator.h"
#include "lobby/Scene_World.h"

void BossGeneralMainArmament::Initialize(Ref<Object> spawn) {
  constexpr float kReach = 20;

  fireSpawn = spawn;
  // The range is worked out once, from where the muzzle stands now. Fire uses it as it is,
  // although it reads the muzzle's position afresh for the effects.
  fireRangeInfo = RangeCreator::GetRangeX(eRangePivot::Left, spawn->Position().x, kReach);
}

engine::Routine BossGeneralMainArmament::Fire() const {
  GameHost::Troop_GroundShootFXPool()->PopObj(fireSpawn->Position());
  GameHost::PlaySFX(eSFX_Priority::Low, "Boss_1000_rocket_cannon");
  co_await engine::NextFrame();

  // The target is looked for a frame after the muzzle flash, so a beast that has left the range by
  // then is not hit. With nobody in range the shot bursts on an empty spot and deals no damage.
  if (GameHost::IsFoundClosestBeastInRange(fireRangeInfo)) {
    GameHost::SendDamageToClosestAnyRoleBeast(fireRangeInfo, OneShotPower);
  } else {
    GameHost::TroopMissileShootFXPool()->PopObj(RandomEmptySpot(fireSpawn->Position()));
  }
}

void BossGeneralMissileLauncher::Initialize(Ref<Object> spawn, Ref<Object> boss, int index) {
  constexpr int kFirstCount = 6, kGrowthCount = 3;

  fireSpawn = spawn;
  owner = boss;
  const bool isNear = index == 0;
  // The launcher keeps this pool for the whole fight and BossGeneral::OnDestroyed destroys it. Six
  // missiles at the start are enough for two salvos of three.
  ProjectilePool = ::ProjectilePool::CreatePool(
      isNear ? eProjectileType::BossGeneral_Missile : eProjectileType::BossGeneral_Missile_Back,
      isNear ? "BossGeneralMissilePool" : "BossGeneralMissileBackPool",
      GameHost::Bind->Battle->WrecksProjectilePool, kFirstCount, kGrowthCount);
}

engine::Routine BossGeneralMissileLauncher::Fire() const {
  // The far launcher's missiles only look different.
  constexpr auto kType = eProjectileType::BossGeneral_Missile;

  for (int i = 0; i < kMissiles; ++i) {
    const auto attr = GameHost::GameDB->GetProjectileAttr(kType);
    attr->AffectAmount = OneShotPower;
    attr->Owner = owner;
    const auto missile =
        ProjectilePool->PopObj(fireSpawn->Position(), (*GameHost::ProjectileResFactory)[kType], attr);
    missile->Host()->SetRotation(0);
    GameHost::PlaySFX(eSFX_Priority::Low, "Boss_1000_rocket_shoot");
    // The missiles leave at 0, 0.3 and 0.6 seconds, and the routine ends at 0.9.
    co_await engine::Seconds(kMissileGap);
  }
}

void BossGeneral::Initialize() {
  Boss::Initialize();
  AttackDetectRange = 20;
  AttackDelay = 2;
  AttackDuration = kSalvo;
  // The weapons get their muzzles before the first state is set, because a weapon that fires
  // dereferences its muzzle.
  initWeapons();
  InitializeState(ePawnState::Battle_Idle);
}

void BossGeneral::InitializeFSMStates() {
  addBattleStates<BossStateBattle_Idle, BossStateBattle_LongAttack, BossStateBattle_AfterAttack>();
}

// The template must list at least six guns and two launchers; at() throws if one is missing. The
// order of the guns matters too, as firePair finds partners by index.
void BossGeneral::initWeapons() {
  const auto bindFireSpawns = Host()->Get<BossGeneralFireSpawn>();
  for (int i = 0; i < MAIN_ARMAMENT_COUNT; ++i) {
    mainArmaments[i].Initialize(bindFireSpawns->BindMainArmamentsFireSpawns.at(i));
  }
  for (int i = 0; i < MISSILE_LAUNCHER_COUNT; ++i) {
    missileLaunchers[i].Initialize(bindFireSpawns->BindLauncherFireSpawns.at(i), Host(), i);
  }
}

void BossGeneral::PrepareBossPower() {
  // Six gun shots and two launchers of three missiles make 6 + 2 * 3 = 12, and each of them
  // carries the same Stat.Power. A change to kMissiles or to the number of weapons has to be made
  // here as well.
  constexpr int kShotsAndMissiles = 12;

  setBossPower(kShotsAndMissiles);
  for (auto& gun : mainArmaments) gun.OneShotPower = Stat.Power;
  for (auto& launcher : missileLaunchers) launcher.OneShotPower = Stat.Power;
}

void BossGeneral::Fire() { Animator->SetTrigger("Attack"); }

void BossGeneral::OnMessage(const engine::Message& message) {
  Boss::OnMessage(message);
  if (message.name == clip_event::kFirstFire) firePair(0);
  if (message.name == clip_event::kSecondFire) firePair(1);
  if (message.name == clip_event::kThirdFire) firePair(2);
  if (message.name == clip_event::kOnMissileLauncher) OnMissileLauncher();
}

// The second gun of a pair lies half the array further on: pair 0 fires guns 0 and 3, pair 1 guns
// 1 and 4, pair 2 guns 2 and 5.
void BossGeneral::firePair(int pair) {
  StartRoutine(mainArmaments[pair].Fire());
  StartRoutine(mainArmaments[pair + MAIN_ARMAMENT_COUNT / 2].Fire());
}

void BossGeneral::OnMissileLauncher() {
  for (const auto& launcher : missileLaunchers) StartRoutine(launcher.Fire());
  // The attack is over as soon as both routines are started. The later missiles are still to come,
  // so they fly while the boss already rests.
  finishAttack();
}

void BossGeneral::OnDestroyed() {
  Boss::OnDestroyed();
  for (const auto& launcher : missileLaunchers) {
    // A launcher that was never initialized has no pool to destroy.
    if (launcher.ProjectilePool) engine::Destroy(launcher.ProjectilePool->Host());
  }
}

void BossGeneralAnimationEvent::OnMessage(const engine::Message& message) {
  using namespace clip_event;
  constexpr std::pair<const char*, const char*> kPassedOn[] = {{kFireMainArmament1, kFirstFire},
                                                               {kFireMainArmament2, kSecondFire},
                                                               {kFireMainArmament3, kThirdFire},
                                                               {kFireMissile, kOnMissileLauncher}};
  // An event that is not in the table is not passed on.
  for (const auto& [heard, passed] : kPassedOn) {
    if (message.name == heard) Host()->SendUp({passed});
  }
}

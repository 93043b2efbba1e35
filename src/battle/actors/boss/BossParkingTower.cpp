/*
 * Fires six launchers side by side, each in a routine of its own with a random delay.
 * PrepareBossPower fills the launch data that Fire's routines read, so it has to come first, and
 * it needs the range and delay that Initialize sets. The attack state goes over to the rest at
 * once, so the shots fall while the boss is resting and no routine here reports the end of the
 * attack.
 */
#include "battle/actors/boss/BossParkingTower.h"

#include <fmt/format.h>

#include "battle/actors/boss/BossFireSpawn.h"
#include "battle/actors/boss/BossStates.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "battle/stage/projectile/ProjectilePool.h"
#include "core/fx/DeactiveFXPool.h"
#include "core/sound/SoundSystem.h"
#include "data/GameData.h"
#include "engine/animation/Animator.h"

using engine::Random;
using enum eBossParkingTowerLauncher;

// The power is split evenly among the launchers, and the third floor splits its share again among
// its missiles. A bossPower of 180 gives 30 to each of the four guns and 30 / 6 = 5 to each
// missile, and 4 * 30 + 2 * 6 * 5 is 180 again.
BossParkingTowerAttack::LaunchInfo::LaunchInfo(eBossParkingTowerLauncher launcher, Vec3 fireSpawnPos,
                                               float detectDist, float bossPower)
    : FireSpawnPos(fireSpawnPos),
      DetectDist(detectDist),
      Range(RangeCreator::GetRangeX(eRangePivot::Left, fireSpawnPos.x, detectDist)),
      Power(bossPower / LAUNCHER_COUNT) {
  switch (launcher) {
    case FirstFloor1:
    case FirstFloor2:
      FindBeast = GameHost::IsFoundClosestGroundBeastInRange;
      SendDamageToBeast = GameHost::SendDamageToClosestGroundBeast;
      break;
    case SecondFloor1:
    case SecondFloor2:
      FindBeast = GameHost::IsFoundClosestBeastInRange;
      SendDamageToBeast = GameHost::SendDamageToRandomBeast;
      break;
    case ThirdFloor1:
    case ThirdFloor2:
      OneTimeAttackCount = MISSILE_SHOOT_COUNT;
      Power /= MISSILE_SHOOT_COUNT;
      break;
  }
}

void BossParkingTowerAttack::Initialize(const BossFireSpawn& fireSpawns, float detectDist, float bossPower) {
  normalShootFXPool = GameHost::Troop_GroundShootFXPool();
  normalShootLocusFXPool = GameHost::TroopFireLocusFXPool();
  missileShootFXPool = GameHost::TroopMissileShootFXPool();

  // Preparing the power again must replace the old entries: the routines look launchers up by
  // index and would otherwise keep finding the old power.
  launchInfos.clear();
  for (const auto launcher : engine::EnumValues<eBossParkingTowerLauncher>()) {
    // The launcher's value is the index both of its fire spawn and of its entry here, so the
    // enumeration, the template and this list must keep one order.
    launchInfos.emplace_back(launcher, fireSpawns.Item(static_cast<int>(launcher)), detectDist, bossPower);
  }
}

engine::Routine BossParkingTowerAttack::FirstAndSecondFloorFire(eBossParkingTowerLauncher launcher) const {
  // This is a copy because the routine sleeps below, and a new Initialize in the meantime would
  // leave a reference dangling.
  const LaunchInfo launch = launchInfos.at(static_cast<int>(launcher));
  const float randomDelayTime = Random::Range(0.1f, 0.7f);
  co_await engine::Seconds(randomDelayTime);
  // Without a beast in range the launcher stays silent: no flash, no sound, no miss.
  if (!launch.FindBeast(launch.Range)) co_return;

  normalShootFXPool->PopObj(launch.FireSpawnPos);
  const auto trail = normalShootLocusFXPool->PopObj(launch.FireSpawnPos);
  // The upper end of an integer range is left out, so this picks sound 01, 02 or 03.
  GameHost::PlaySFX(eSFX_Priority::Normal, fmt::format("Boss_400_Skill1_0{}", Random::Range(1, 4)));
  co_await engine::NextFrame();

  // Another launcher may have driven the target off meanwhile, which makes this a miss too.
  Vec2 hitPos(0);
  if (GameHost::IsHitSuccessByTroop()) hitPos = launch.SendDamageToBeast(launch.Range, launch.Power);
  // A position of zero stands for a miss, either because the hit roll failed or because no beast
  // was struck. The shot then bursts on an empty spot.
  if (hitPos == Vec2(0)) {
    hitPos = RandomEmptySpot(launch.FireSpawnPos);
    missileShootFXPool->PopObj(hitPos);
  }
  // The trail has spent one frame at the muzzle and now gets one at the point of impact before it
  // is stopped, so that it spans the two.
  trail->Host()->SetPosition(Vec3(hitPos, 0));
  co_await engine::NextFrame();
  trail->Stop();
}

// Shoots without looking for a target. FindBeast and SendDamageToBeast are null for this floor, so
// its launchers must not go through FirstAndSecondFloorFire.
engine::Routine BossParkingTowerAttack::ThirdFloorFire(eBossParkingTowerLauncher launcher) const {
  constexpr float kMissileGap = 0.1f;

  const LaunchInfo launch = launchInfos.at(static_cast<int>(launcher));
  co_await engine::Seconds(Random::Range(0.5f, 1.0f));
  normalShootFXPool->PopObj(launch.FireSpawnPos);
  GameHost::PlaySFX(eSFX_Priority::Normal, fmt::format("Boss_400_Skill2_0{}", Random::Range(1, 4)));
  // Six missiles with gaps of 0.1 seconds put the last one half a second after the first, 1 to 1.5
  // seconds after the attack began.
  for (int i = 0; i < launch.OneTimeAttackCount; ++i) {
    shootMissile(launch);
    co_await engine::Seconds(kMissileGap);
  }
}

void BossParkingTowerAttack::shootMissile(const LaunchInfo& launch) {
  const auto attr = GameHost::GameDB->GetProjectileAttr(eProjectileType::Troop_Missile);
  // Force, spread and angle are drawn anew for each missile, so a salvo fans out instead of
  // following one path.
  attr->Force = Random::Range(7.0f, 12.0f);
  attr->AffectAmount = launch.Power;
  attr->Spread = Random::Range(0.0f, 0.5f);
  attr->FireDir = {-1, Random::Range(0.5f, 0.9f)};
  GameHost::Troop_MissileProjectilePool()->PopObj(launch.FireSpawnPos, attr);
}

void BossParkingTower::Initialize() {
  Boss::Initialize();
  AttackDetectRange = 28;
  AttackDelay = 1.8f;
  InitializeState(ePawnState::Battle_Idle);
}

void BossParkingTower::InitializeFSMStates() {
  addBattleStates<BossStateBattle_Idle, BossStateBattle_Attack, BossStateBattle_AfterAttack>();
}

void BossParkingTower::PrepareBossPower() {
  // The rest starts together with the shots, so AttackDelay is about the length of a whole round.
  // A figure of 100 becomes 100 * 1.8 = 180 for one attack.
  Stat.Power = GameData::GetParkingTowerBossPower() * AttackDelay;
  Attack.Initialize(*Host()->Get<BossFireSpawn>(), AttackDetectRange, Stat.Power);
}

void BossParkingTower::Fire() {
  Animator->SetTrigger("Attack");
  AttackStart1stFloor();
  AttackStart2ndFloor();
  AttackStart3rdFloor();
}

void BossParkingTower::AttackStart1stFloor() {
  for (const auto launcher : {FirstFloor1, FirstFloor2})
    StartRoutine(Attack.FirstAndSecondFloorFire(launcher));
}

void BossParkingTower::AttackStart2ndFloor() {
  for (const auto launcher : {SecondFloor1, SecondFloor2})
    StartRoutine(Attack.FirstAndSecondFloorFire(launcher));
}

void BossParkingTower::AttackStart3rdFloor() {
  for (const auto launcher : {ThirdFloor1, ThirdFloor2}) StartRoutine(Attack.ThirdFloorFire(launcher));
}

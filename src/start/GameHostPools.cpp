// The world's named pools.
#include "battle/stage/SubScene_Battle.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "battle/stage/flow/TroopPools.h"
#include "battle/stage/loot/CoinObjectPool.h"
#include "core/App.h"
#include "core/SceneObjectCreator.h"
#include "core/assets/FXElements.h"
#include "core/fx/DeactiveFXPool.h"
#include "lobby/Scene_World.h"
#include "start/GameHostStart.h"

#include "battle/stage/projectile/ProjectilePool.h"
#include "lobby/ItemBeastCage.h"
namespace GameHost {
namespace {

// Fills the world's shared pool variables with ready pools of effects, coins, food icons and
// missiles. Most go through MakePool, which hangs a new named object under the battle's
// FXPoolParent, adds the pool component to it and hands that component its original and its two
// counts. The projectile pools come from ProjectilePool::CreatePool instead, which is given a
// projectile type in place of an original. GameHost::Initialize calls InitializeItemPool once the
// scene is bound, because both the parent object and the App's FXElements must exist by then.
template <class Pool, class Item>
void MakePool(Ref<Pool>& pool, const char* name, Ref<Item> original, int firstCount, int growthCount) {
  // The pool type is deduced from the variable passed in, so the variable's declaration decides
  // which component is added. The reference is overwritten without a look at what it held, so
  // calling this twice for one variable leaves the first object in the scene.
  pool = SceneObjectCreator::MakeEmptySceneObject(name, Bind->Battle->FXPoolParent, Vec3(0))->Add<Pool>();
  pool->Initialize(original, firstCount, growthCount);
}

}  // namespace

// Adding a pool takes a variable for it, an original in FXElements and one line here. Code that
// uses a pool variable has to run after this.
void InitializeItemPool() {
  // Held by reference, so the originals are read from the App's own set and not from a copy.
  const FXElements& fx = *App::Instance()->FXElements;

  // The last two arguments are the first count and the growth count, here 3 and 1. Lobby effects
  // such as this one hang under the battle's parent object too, as MakePool knows no other.
  MakePool(BeastLockFXPool, "LobbyBeastLockFXPool", fx.lockFX, 3, 1);
  MakePool(BeastUnlockFXPool, "LobbyBeastUnlockFXPool", fx.unlockFX, 3, 1);
  MakePool(BuildingDmgFXPool, "BuildingDamageFXPool", fx.buildingDamagedFX, 5, 5);
  MakePool(BeastDmgFXPool, "BeastDamageFXPool", fx.beastDamagedFX, 5, 5);
  MakePool(BeastDmgExpFXPool, "BeastDamagedExpFXPool", fx.beastDamagedExpFX, 5, 5);
  // Steps get larger counts, 20 and 10, than the one-off effects around them, such as the large
  // wreck's death with 1 and 1.
  MakePool(BeastStepFXPool, "BeastStepFXPool", fx.beastStepFX, 20, 10);
  MakePool(BeastShieldAtkFXPool, "BeastShielAtkFXPool", fx.supportFireShieldAttackFX, 20, 10);
  MakePool(BuildingDeathSmallFXPool, "BuidlingDeathSmallFXPool", fx.buildingSmallDeathFX, 3, 1);
  MakePool(WreckDeathLargeFXPool, "WreckDeathLargeFXPool", fx.wreckDeathLargeFX, 1, 1);
  MakePool(WreckDamagedByBuildingTypePool, "WreckDamagedByBuildingTypeFXPool",
           fx.wreckDamagedByBuildingTypeFX, 12, 4);
  MakePool(WreckDamagedByRockTypePool, "WreckDamagedByRockTypeFXPool", fx.wreckDamagedByRockTypeFX, 12, 4);
  MakePool(TownBreakFXPool, "TownBreakFXPool", fx.townBreakFX, 5, 5);
  // Coins, candy and meat are loot items rather than effects, but they share the helper and the
  // parent object.
  MakePool(GoldCoinPool, "GoldItemRoot", fx.goldCoin, 10, 10);
  MakePool(CandyPool, "CandyItemRoot", fx.candyIcon, 5, 5);
  MakePool(MeatPool, "MeatItemRoot", fx.meatIcon, 5, 5);
  MakePool(UnionNormalFXPool, "UnionNormalFXPool", fx.unionNormalFX, 3, 3);
  MakePool(UnionMutantFXPool, "UnionMutantFXPool", fx.unionMutantFX, 1, 1);
  MakePool(UnionOverFXPool, "UnionOverFXPool", fx.unionOverFX, 1, 1);
  MakePool(UnionAutoFXPool, "UnionAutoFXPool", fx.unionAutoFX, 1, 1);
  MakePool(BeastUncageFXPool, "BeastUncageFXPool", fx.beastUncageFX, 20, 5);
  // The text is just the scene object's name and can differ from the variable: this pool appears
  // in the scene as TroopFireShootFXPool. Look for the text when searching the scene, and for the
  // variable when searching the code.
  MakePool(troop_GroundShootFXPool, "TroopFireShootFXPool", fx.troop_GroundShootFX, 7, 5);
  MakePool(troop_FlyShootFXPool, "TroopFlyFireShootFXPool", fx.troop_FlyShootFX, 7, 5);
  MakePool(troop_MissileShootFXPool, "TroopMissleShootFXPool", fx.troop_Missile_ShootFX, 7, 5);
  MakePool(troop_FireLocusFXPool, "TroopFireLocusFXPool", fx.troopShootLocusFX, 20, 5);
  MakePool(troop_MissileHitFXPool, "TroopMissileHitFXPool", fx.troop_Missile_HitFX, 20, 5);
  // The Space and Evil troops each repeat the five plain troop pools: ground shot, flying shot,
  // fire locus, missile shot and missile hit. Another kind of troop would need its own five here
  // and a missile pool below.
  MakePool(troop_GroundShootFXBySpacePool, "TroopFireShootFXBySpacePool", fx.troopGroundShootBySpaceFX, 10,
           5);
  MakePool(troop_FlyShootFXBySpacePool, "TroopFlyShootFXBySpacePool", fx.troopFlyShootBySpaceFX, 10, 5);
  MakePool(troop_FireLocusFXBySpacePool, "TroopFireLocusFXBySpacePool", fx.troopShootLocusBySpaceFX, 10, 5);
  MakePool(troop_MissileShootFXBySpacePool, "TroopMissileShootFXBySpacePool", fx.troopMissileShootBySpaceFX,
           15, 5);
  MakePool(troop_MissileHitFXBySpacePool, "TroopMissileHitFXBySpacePool", fx.troopMissileHitBySpaceFX, 15, 5);
  MakePool(troop_GroundShootFXByEvilPool, "TroopFireShootFXByEvilPool", fx.troopGroundShootByEvilFX, 10, 5);
  MakePool(troop_FlyShootFXByEvilPool, "TroopFlyShootFXByEvilPool", fx.troopFlyShootByEvilFX, 10, 5);
  MakePool(troop_FireLocusFXByEvilPool, "TroopFireLocusFXByEvilPool", fx.troopShootLocusByEvilFX, 10, 5);
  MakePool(troop_MissileShootFXByEvilPool, "TroopMissileShootFXByEvilPool", fx.troopMissileShootByEvilFX, 15,
           5);
  MakePool(troop_MissileHitFXByEvilPool, "TroopMissileHitFXByEvilPool", fx.troopMissileHitByEvilFX, 15, 5);
  MakePool(TroopFlyingDeathFXPool, "TroopFlyingDeathFXPool", fx.troopFlyingDeathFX, 10, 4);
  MakePool(SupportFireHealInRageFXPool, "SupportFireHealInRangeFXPool", fx.supportFireHealInRangeFX, 4, 1);
  MakePool(BeastProjectileDropFXPool, "BeastProjectileDropFXPool", fx.beastProjectileDropFX, 4, 1);
  // ProjectileResFactory is initialised just before this function in GameHost::Initialize; keep
  // these calls behind it.
  troop_MissileProjectilePool = ProjectilePool::CreatePool(
      eProjectileType::Troop_Missile, "TroopMissileProjectilePool", Bind->Battle->FXPoolParent, 20, 10);
  troop_MissileProjectileBySpacePool =
      ProjectilePool::CreatePool(eProjectileType::Troop_Missile_BySpace, "TroopMissileProjectileBySpacePool",
                                 Bind->Battle->FXPoolParent, 20, 10);
  troop_MissileProjectileByEvilPool =
      ProjectilePool::CreatePool(eProjectileType::Troop_Missile_ByEvil, "TroopMissileProjectileByEvilPool",
                                 Bind->Battle->FXPoolParent, 20, 10);
  // Sized 2 and 1, against 20 and 10 for each of the troop missile pools.
  MechaKaijuBreathProjectilePool =
      ProjectilePool::CreatePool(eProjectileType::Beast_MechaKaijuBreath, "MechaKaijuBreathProjectilePool",
                                 Bind->Battle->FXPoolParent, 2, 1);
}

}  // namespace GameHost

/*
 * Picks the effect or projectile pool that suits the current stage's map theme. Each selector
 * hands its three variants to ByTheme, which asks the map generator anew on every call, so a
 * caller that keeps the result across a stage change may hold the wrong theme's pool.
 */
#include "battle/stage/flow/TroopPools.h"

#include "battle/stage/field/BattleMapGenerator.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "core/fx/DeactiveFXPool.h"

#include "battle/stage/projectile/ProjectilePool.h"

namespace GameHost {
namespace {

// Themes other than Space and Evil get the plain pool. The three arguments share one type, so
// swapping them still compiles and merely shows the wrong look.
template <class Pool>
Ref<Pool> ByTheme(Ref<Pool> plain, Ref<Pool> space, Ref<Pool> evil) {
  const eMapTheme theme = BattleMapGenerator->GetCurrentStageMapTheme();
  if (theme == eMapTheme::Space) return space;
  return theme == eMapTheme::Evil ? evil : plain;
}

}  // namespace

Ref<DeactiveFXPool> Troop_GroundShootFXPool() {
  return ByTheme(troop_GroundShootFXPool, troop_GroundShootFXBySpacePool, troop_GroundShootFXByEvilPool);
}

Ref<DeactiveFXPool> Troop_FlyShootFXPool() {
  return ByTheme(troop_FlyShootFXPool, troop_FlyShootFXBySpacePool, troop_FlyShootFXByEvilPool);
}

Ref<DeactiveFXPool> TroopFireLocusFXPool() {
  return ByTheme(troop_FireLocusFXPool, troop_FireLocusFXBySpacePool, troop_FireLocusFXByEvilPool);
}

Ref<DeactiveFXPool> TroopMissileShootFXPool() {
  return ByTheme(troop_MissileShootFXPool, troop_MissileShootFXBySpacePool, troop_MissileShootFXByEvilPool);
}

Ref<DeactiveFXPool> TroopMissileHitFXPool() {
  return ByTheme(troop_MissileHitFXPool, troop_MissileHitFXBySpacePool, troop_MissileHitFXByEvilPool);
}

// Projectiles have their own pool type, which is why ByTheme is a template.
Ref<ProjectilePool> Troop_MissileProjectilePool() {
  return ByTheme(troop_MissileProjectilePool, troop_MissileProjectileBySpacePool,
                 troop_MissileProjectileByEvilPool);
}

}  // namespace GameHost

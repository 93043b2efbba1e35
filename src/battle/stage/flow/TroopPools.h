// The troops' shots look different in each part of the world, so each has a pool per theme. The world's
// set-up makes them; GameHost's selectors answer with those of the current stage.
#pragma once

#include "engine/scene/Ref.h"

class DeactiveFXPool;
class ProjectilePool;

namespace GameHost {

inline Ref<DeactiveFXPool> troop_GroundShootFXPool, troop_FlyShootFXPool, troop_MissileShootFXPool,
    troop_FireLocusFXPool, troop_MissileHitFXPool, troop_GroundShootFXBySpacePool,
    troop_FlyShootFXBySpacePool, troop_FireLocusFXBySpacePool, troop_MissileShootFXBySpacePool,
    troop_MissileHitFXBySpacePool, troop_GroundShootFXByEvilPool, troop_FlyShootFXByEvilPool,
    troop_FireLocusFXByEvilPool, troop_MissileShootFXByEvilPool, troop_MissileHitFXByEvilPool;
inline Ref<ProjectilePool> troop_MissileProjectilePool, troop_MissileProjectileBySpacePool,
    troop_MissileProjectileByEvilPool;

}  // namespace GameHost

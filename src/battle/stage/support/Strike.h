// A projectile that nobody on the field fires: the fire strike, and the supply box's meteor.
#pragma once

#include <memory>

#include "data/ProjectileAttr.h"
#include "data/eProjectileType.h"

// Clones that type's projectile at `start` and plays it. It destroys itself when it is over.
void LaunchStrike(eProjectileType type, Vec3 start, std::shared_ptr<ProjectileAttr> attr);

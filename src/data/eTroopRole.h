// The traits of an enemy troop: where it moves, how big it is and what it fires.
#pragma once

#include "engine/base/Enum.h"

ENUM(eTroopRole, Ground, Fly);
ENUM(eTroopSize, Normal, Large);
ENUM(eTroopFire, Normal, Missile);

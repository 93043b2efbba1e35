// The strips of a battle zone, from the beasts' side onward.
#pragma once

#include "engine/base/Enum.h"

ENUM(eSpawnArea, Prob, FrontTroop, Wreck, BehindTroop, Boss);

// What a piece of equipment improves.
#pragma once

#include "engine/base/Enum.h"

ENUM(eStat, Power, Def, MoveSpeed, Recovery, LootChance, LootRatio, CriChance, CriRatio, Nothing);

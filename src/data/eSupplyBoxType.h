// What a supply box can hold.
#pragma once

#include "engine/base/Enum.h"

ENUM(eSupplyBoxType, Gold, SuperGold, Meat, Candy, BeastHeal, BeastSuperHeal, Meteo, SpeedUp, Ads);

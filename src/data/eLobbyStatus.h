// The lobby's values. The player buys the first eight directly; the rest follow from other upgrades.
#pragma once

#include "engine/base/Enum.h"

ENUM(eLobbyStatus, Space, CreatorTime, CreatorMaxCount, AutoCreate, AutoUnion, UnionUpgradeChance,
     CreatorUpgrade, OverClock, MutantChance, DiscountComposite, Recovery, ReduceBeastLevelUpCost);

// The battle's bonuses, each the sum of every upgrade and invention that feeds it.
#pragma once

#include "engine/base/Enum.h"

ENUM(eBattleStatus, Power, CriChance, CriRatio, GoldLootChance, GoldLootRatio, MeatLootChance, Recovery,
     BonusBoxPercent, WreckDropGoldChance, WreckDropGoldRatio, WreckDropCandyChance, WreckDropMeatChance,
     ReduceSupportCoolA, ReduceSupportCoolB, ReduceSupportCoolC, AddSupportPowerA, AddSupportPowerB,
     AddSupportPowerC);

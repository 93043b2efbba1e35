// The upgrades of the battle screen: seven bought with gold, then six bought with candy.
#pragma once

#include "engine/base/Enum.h"

ENUM(eBattleItem, GoldPower, GoldCriChance, GoldCriRatio, GoldLootRatio, GoldSupportPowerA, GoldSupportPowerB,
     GoldSupportPowerC, CandyRecoveryBattle, CandyRecoveryLobby, CandyPower, CandyCriChance, CandyCriRatio,
     CandyLootRatio);

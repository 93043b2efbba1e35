// The data tables. A name is also the name of the table's asset, and its entry in the index.
#pragma once

#include "engine/base/Enum.h"

ENUM(eTable, Index, Wreck, Beast, Mutant, EquipItem, BattleFactor, CriChanceGold, BattleFactorGem,
     CriChanceGem, CreatorFactor, CreatorAuto, LobbySpace, CreatorUpgrade, UpgradeChance, AccountLevel,
     MeatGold, MeatEgg, Shop, Quest, Invention, Localize);

// The inventions. Each value is also the string id of its name.
#pragma once

#include "engine/base/Enum.h"

// The values run in steps of 100 from 50500100, so they can't serve as array indexes. Renumbering
// one also changes which text names it. UserProperty goes through the whole enum, so a new entry
// needs its own InventLevel record.
ENUM(eInvent, AddAtk = 50500100, AddStageRecovery = 50500200, WreckHitGoldChance = 50500300,
     WreckHitGoldRatio = 50500400, WreckHitMeatChance = 50500500, OfflineGold = 50500600,
     WreckBreakGoldChance = 50500700, WreckBreakGoldRatio = 50500800, WreckBreakCandyChance = 50500900,
     WreckBreakMeatChance = 50501000, AddUpgradeChance = 50501100, AddSupplyBoxChance = 50501200,
     ReduceUnionCost = 50501300, ReduceSupportSkillCooltimeA = 50501400,
     ReduceSupportSkillCooltimeB = 50501500, ReduceSupportSkillCooltimeC = 50501600,
     ReduceCookTIme = 50501700, AddMutantChance = 50501800, AddCriRatio = 50501900,
     ReduceBeastLevelUpCost = 50502000);

// The quests. Each value is also the string id of its name.
#pragma once

#include "engine/base/Enum.h"

ENUM(eQuest, NewBeast = 50600101, AccountLevel = 50600102, Stage = 50600103, NewMutant = 50600104,
     UseSupport = 50600105, CreateBeast = 50600106, UnionBeast = 50600107, EquipFind = 50600108,
     EquipCook = 50600109, InventProgress = 50600110, SumBeastLevel = 50600111, BeastSpace = 50600112);

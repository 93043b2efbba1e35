// Every hundredth stage has a boss: a main boss where a theme ends, a sub-boss half way through it.
#pragma once

#include "engine/base/Enum.h"

ENUM(eStageType, NormalStage, SubBossStage, MainBossStage);

// The lasting speed-ups, which share one icon on the battle screen.
#pragma once

#include "engine/base/Enum.h"

ENUM(eSpeedUpAcquirePath, Purchase, AdsReward, StageBuff);

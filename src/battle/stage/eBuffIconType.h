// The buff icons of the battle screen.
#pragma once

#include "engine/base/Enum.h"

ENUM(eBuffIconType, SupplyBoxSpeedUp, SupportFire_Healer, SupportFire_Attacker, Ads_RewardGoldBuff, AT_Field,
     MaxValue);

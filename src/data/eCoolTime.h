// What the player must wait for between uses: adverts and their buffs, the support fires and the cooker.
#pragma once

#include "engine/base/Enum.h"

ENUM(eCoolTime, ADSpeedBuff, ADGoldBuff, ADCandy, ADRecovery, BattleAssistA, BattleAssistB, BattleAssistC,
     EquipCook, BattleAssistD);

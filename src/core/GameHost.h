// The shared services' part of the world host's registry: the screen's geometry and where the current stage
// stands in its period. The rules' part is in data/GameHostData.h, which this one includes; the battle's, the
// lobby's and the start's parts are on their floors (battle/stage/flow/GameHostBattle.h, lobby/LobbyRuler.h,
// start/GameHostStart.h).
#pragma once

#include "data/GameHostData.h"

class GameScreen;

namespace GameHost {

inline ::GameScreen* GameScreen = nullptr;

// The stage's place in its period, from 1.
inline int StagePeriodIndex = 0;
void updateStagePeriodIndex();

}  // namespace GameHost

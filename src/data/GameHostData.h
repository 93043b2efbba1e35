// The part of the world host's registry that the rules reach: the game data and the stage limits. The rest
// of the registry, the services of the floors above, is in core/GameHost.h, which includes this one.
#pragma once

class GameData;

namespace GameHost {

inline constexpr int STAGE_PERIOD = 10;
inline constexpr int MAX_OPEN_STAGE_NUMBER = 2000;

inline GameData* GameDB = nullptr;

}  // namespace GameHost

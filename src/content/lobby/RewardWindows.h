// The windows for a new beast and for a new account level.
#pragma once

#include "content/lobby/LobbyLayout.h"

namespace content {

void BuildRewardWindows(const LobbyStage& stage);

}  // namespace content

// The help windows and the tip banner.
#pragma once

#include "content/lobby/LobbyLayout.h"

namespace content {

void BuildHelp(const LobbyStage& stage);

// The equipment page's "?" button, with its window.
void BuildEquipHelp(const LobbyStage& stage, const kit::Place& button = lobby_place::kPageHelp);

}  // namespace content

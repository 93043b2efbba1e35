// The tabs along the bottom of the screen, and the pages that they open.
#pragma once

#include "content/lobby/LobbyLayout.h"

namespace content {

// Fills in the stage's pages and its lobbyView.
void BuildMainMenu(Ref<Object> area, LobbyStage& stage);

}  // namespace content

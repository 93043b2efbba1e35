// The pen in which the beasts live, and the machines that stand in it.
#pragma once

#include "content/lobby/LobbyLayout.h"

class ItemBeastCage;

namespace content {

// The ground and the fences, which hang from the top of the lobby's area.
void BuildPenGround(Ref<Object> area, SubScene_Lobby& lobby);
// The creator, the automatic switches, the bin and the head count.
void BuildPenMachines(const LobbyStage& stage);

Ref<ItemBeastCage> MakeCageTemplate();
Ref<Object> MakeLockBadgeTemplate();

}  // namespace content

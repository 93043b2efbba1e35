// The lane slots and what belongs to them.
#pragma once

namespace content {

struct LobbyStage;

// The first slot, which the lobby copies, the return queue, and the markers that switch the slots.
void BuildLanes(const LobbyStage& stage);
void BuildBeastInfoWindow(const LobbyStage& stage);
void BuildMutantMachine(const LobbyStage& stage);

}  // namespace content

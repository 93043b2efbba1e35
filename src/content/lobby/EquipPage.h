// The equipment page: the worn items and the inventory on the left, the cooker and the bin on the right.
#pragma once

#include "content/lobby/LobbyLayout.h"

namespace content {

void BuildEquipment(const LobbyStage& stage);

}  // namespace content

// The strip across the top of the screen: account level, gold, meat, candy and the options button.
#pragma once

#include "engine/scene/Ref.h"

class SubScene_Lobby;

namespace content {

void BuildWalletBar(Ref<Object> canvas, SubScene_Lobby& lobby);

}  // namespace content

// The lobby, with its menus and windows.
#pragma once

#include "engine/scene/Ref.h"

namespace content {

void BuildLobbyScene(Ref<Object> scene);

}  // namespace content

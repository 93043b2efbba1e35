// The scene that joins the battle and the lobby.
#pragma once

#include "engine/scene/Ref.h"

namespace content {

void BuildWorldScene(Ref<Object> stage);

}  // namespace content

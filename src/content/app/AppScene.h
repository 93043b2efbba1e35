// The first scene: the application object, its cameras, and what lies over every screen.
#pragma once

#include "engine/scene/Ref.h"

namespace content {

void BuildAppScene(Ref<Object> stage);

}  // namespace content

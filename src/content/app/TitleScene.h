// The title screen.
#pragma once

#include "engine/scene/Ref.h"

namespace content {

void BuildTitleScene(Ref<Object> stage);

}  // namespace content

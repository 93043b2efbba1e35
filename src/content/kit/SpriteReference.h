// 600 turning sprites of one atlas on a plain ground: the yardstick that scripts/bench-window measures the
// game's windows against.
#pragma once

#include "engine/scene/Ref.h"

namespace kit {

void BuildSpriteReference(Ref<Object> stage);

}  // namespace kit

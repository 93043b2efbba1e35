// The battle band.
#pragma once

#include "engine/scene/Ref.h"

namespace content {

void BuildBattleScene(Ref<Object> stage);

}  // namespace content

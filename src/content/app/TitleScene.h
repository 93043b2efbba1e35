// The title screen.
#pragma once

#include "engine/scene/Ref.h"

namespace content {

void BuildTitleScene(Ref<Object> stage);
// Unpacks, while the game starts, the pages that the title and the loading curtain show.
void PrefetchTitleScene();

}  // namespace content

// The buttons and signs over the battle. They keep to the band's corners, so that the fight stays in
// view.
#pragma once

#include "engine/scene/Ref.h"

class SubScene_Battle;

namespace content {

// All but the stage's number and the boss warning.
void BuildBattleControls(Ref<Object> area, SubScene_Battle& battle);

}  // namespace content

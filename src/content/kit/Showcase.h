// A scene with every piece of the kit, an animated cut-out, particles and wrapped text in several scripts:
// for judging the look, and for trying the engine out without the game.
#pragma once

#include "engine/scene/Ref.h"

namespace kit {

void BuildShowcase(Ref<Object> stage);

}  // namespace kit

// What is above a map: its skies, suns, clouds and weather.
#pragma once

#include "engine/scene/Ref.h"

namespace content {

// `view` is an object that stays at the middle of the view's bottom edge.
void BuildSky(Ref<Object> view, int theme);

}  // namespace content

// The scrap that a burst troop or prop leaves on the road.
#pragma once

#include "engine/scene/Ref.h"

namespace engine {
class SpriteRenderer;
}

// Shows its object with one of the catalogue's heaps, behind everything that still stands.
void ShowFieldDebris(Ref<engine::SpriteRenderer> debrisRenderer);

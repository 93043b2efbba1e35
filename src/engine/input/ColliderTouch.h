// Gives the finger to colliders. One takes a press and keeps it until the release; widgets do not block it.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

struct ColliderTouch {
  // The nearest collider under that point, through the deepest camera that sees one.
  static Ref<Collider> Pick(Vec2 screen);

  static void Dispatch();
};

}  // namespace engine

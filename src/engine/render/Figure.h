// A cut-out: a tree of named parts, drawn in one file.
#pragma once

#include <string_view>

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

namespace engine {

struct Figure {
  static bool Exists(std::string_view name);
  // The ink of the parts that start visible, around the figure's pivot, in world units at scale 1.
  static Box Bounds(std::string_view name);
  // Makes the parts as children of `root`, each with a SpriteRenderer, in orders from `firstOrder` up.
  static void Build(std::string_view name, Ref<Object> root, int firstOrder = 0);
};

}  // namespace engine

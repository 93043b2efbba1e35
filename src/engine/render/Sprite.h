// A picture in an atlas. Sprites live for the whole run, so a plain pointer holds one. Asking for one needs
// no GL: its atlas page is loaded when it is first drawn.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace engine {

class AtlasPage;

struct Sprite {
  // Throws when there is none of that name.
  static const Sprite* Get(std::string_view name);
  static const Sprite* Find(std::string_view name);

  std::string Name;
  // The whole picture around its pivot, in world units at scale 1.
  Box Bounds;
  // The nine-slice border (left, bottom, right, top) in the units it was drawn in, which are canvas units.
  glm::vec4 Border{0};
  // The picture's size in those units.
  Vec2 DrawnSize{0};

  // For the painter: the share of the picture (0..1) that was not trimmed away, and where that lies on its
  // page.
  Box Ink, Uv;
  AtlasPage* Page = nullptr;
};

}  // namespace engine

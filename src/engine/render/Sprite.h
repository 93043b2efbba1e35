// A picture in an atlas. Sprites live for the whole run, so a plain pointer holds one. Asking for one needs
// no GL: its atlas page is loaded when it is first drawn.
#pragma once

#include <string>
#include <string_view>
#include <vector>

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

  // Where it can be seen, in shares of the ink, for a quad that reads its mipmaps no coarser than each
  // level, the finest first: outside these rectangles every texel that filtering reaches is clear. Empty
  // when it is always drawn whole.
  std::vector<std::vector<Box>> Outline;
  // Where it is opaque, in shares of the ink, for a quad that reads its mipmaps no coarser than each level,
  // as far as it is anywhere: inside, every texel that filtering reaches is opaque.
  std::vector<Box> Solid;
  // The size of the ink on its page, in texels of the finest level.
  Vec2 Texels{0};
  // For a sprite whose every row of texels is of one colour: some of its rows, from the top, by their place
  // among them and their colour, premultiplied; those between lie within half a step of a blend of the two
  // about them. Empty for any other.
  struct Row {
    int y;
    glm::vec4 colour;
  };
  std::vector<Row> Rows;
};

}  // namespace engine

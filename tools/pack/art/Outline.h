// Where each sprite on a page can be seen. Under software GL the game pays for every pixel that a quad
// covers, and most sprites leave much of their box clear: a few rectangles around what can be seen let it
// shade only those, and draw the same picture.
#pragma once

#include <array>
#include <vector>

#include "Bitmap.h"

namespace pack {

// Left, bottom, right, top, in whole texels of a sprite from its bottom left corner.
using Rectangle = std::array<int, 4>;

// The mipmaps of a page, as far as they hold anything: a texel is marked when any texel of the finer level
// under it is, whatever the halving rounds to.
class Marks {
 public:
  explicit Marks(const Bitmap& page);

  // One list for each of the finest kLevels mipmaps. A quad that reads the sprite, from its sampled box at
  // this place on the page, no coarser than that level samples nothing but clear texels outside the
  // rectangles, as far as linear filtering reaches and a texel beyond.
  static constexpr int kLevels = 6;
  std::vector<std::vector<Rectangle>> OutlineOf(Area sprite) const;
  // For each of those levels from the finest, as far as there is one, a rectangle inside which a quad that
  // reads the sprite no coarser than that level samples nothing but opaque texels, so that it hides what lies
  // beneath.
  std::vector<Rectangle> SolidOf(Area sprite) const;

 private:
  struct Level {
    int width, height;
    std::vector<bool> marked, opaque;  // opaque where every texel of the finest level under it is
    bool At(int x, int y) const { return marked[size_t(y) * width + x]; }
    bool IsOpaque(int x, int y) const { return opaque[size_t(y) * width + x]; }
  };
  std::vector<Level> levels;
};

}  // namespace pack

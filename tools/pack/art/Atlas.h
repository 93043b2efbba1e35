// Arranges sprites on as few texture pages as will hold them.
#pragma once

#include <vector>

#include "Drawing.h"

namespace pack {

// Each sprite's edge is repeated this far outwards, so that neither filtering nor the smaller copies of
// a page mix in a neighbour or the gap between them.
constexpr int kPadding = 4;
constexpr int kLargestPage = 4096;
constexpr int kLargestSprite = kLargestPage - 2 * kPadding;

struct Atlas {
  struct Place {
    int page, x, y;
  };

  std::vector<Bitmap> pages;  // their sides are powers of two, as mipmaps need
  std::vector<Place> places;  // one for each sprite
};

Atlas Arrange(const std::vector<Sprite>& sprites);

}  // namespace pack

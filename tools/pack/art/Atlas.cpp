#include "Atlas.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>

namespace pack {
namespace {

constexpr int kSmallestPage = 64;
constexpr int kUsualPage = 2048;

// Packing in cells keeps every sprite on the texel grid of the first smaller copies of its page.
constexpr int kCell = 4;

int cellsFor(int texels) { return (texels + 2 * kPadding + kCell - 1) / kCell; }

bool packAll(std::vector<stbrp_rect>& boxes, int width, int height) {
  stbrp_context context;
  std::vector<stbrp_node> nodes(width / kCell);
  stbrp_init_target(&context, width / kCell, height / kCell, nodes.data(), int(nodes.size()));
  return stbrp_pack_rects(&context, boxes.data(), int(boxes.size()));
}

// Packs as many boxes as it can on the smallest page that does best, and returns that page blank.
Bitmap packPage(std::vector<stbrp_rect>& boxes) {
  const bool hasGiant = std::ranges::any_of(
      boxes, [](const stbrp_rect& box) { return std::max(box.w, box.h) * kCell > kUsualPage; });
  const int limit = hasGiant ? kLargestPage : kUsualPage;
  int width = kSmallestPage, height = kSmallestPage;
  while (!packAll(boxes, width, height) && height < limit) (width == height ? width : height) *= 2;
  return {width, height};
}

}  // namespace

Atlas Arrange(const std::vector<Sprite>& sprites) {
  std::vector<stbrp_rect> boxes;
  for (const Sprite& sprite : sprites) {
    boxes.push_back(
        {.id = int(boxes.size()), .w = cellsFor(sprite.bitmap.Width), .h = cellsFor(sprite.bitmap.Height)});
  }
  Atlas atlas;
  atlas.places.resize(sprites.size());
  while (!boxes.empty()) {
    Bitmap page = packPage(boxes);
    for (const stbrp_rect& box : boxes) {
      if (!box.was_packed) continue;
      const Atlas::Place place{int(atlas.pages.size()), box.x * kCell + kPadding, box.y * kCell + kPadding};
      page.Paste(sprites[box.id].bitmap, place.x, place.y, kPadding);
      atlas.places[box.id] = place;
    }
    std::erase_if(boxes, [](const stbrp_rect& box) { return box.was_packed; });
    atlas.pages.push_back(std::move(page));
  }
  return atlas;
}

}  // namespace pack

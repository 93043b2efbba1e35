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

// Takes the longest run from the front that fits on one page. Neighbours in a file are drawn one after
// another, and each change of page between them would cost a draw call.
std::vector<stbrp_rect> takePageful(std::vector<stbrp_rect>& boxes) {
  const bool hasGiant = std::ranges::any_of(
      boxes, [](const stbrp_rect& box) { return std::max(box.w, box.h) * kCell > kUsualPage; });
  const int side = hasGiant ? kLargestPage : kUsualPage;
  size_t fits = 1;
  for (size_t fails = boxes.size() + 1; fails - fits > 1;) {
    std::vector trial(boxes.begin(), boxes.begin() + (fits + fails) / 2);
    (packAll(trial, side, side) ? fits : fails) = trial.size();
  }
  std::vector taken(boxes.begin(), boxes.begin() + fits);
  boxes.erase(boxes.begin(), boxes.begin() + fits);
  return taken;
}

// Packs the boxes on the smallest page that holds them, and returns that page blank.
Bitmap packPage(std::vector<stbrp_rect>& boxes) {
  int width = kSmallestPage, height = kSmallestPage;
  while (!packAll(boxes, width, height) && height < kLargestPage) (width == height ? width : height) *= 2;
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
    std::vector<stbrp_rect> pageful = takePageful(boxes);
    Bitmap page = packPage(pageful);
    for (const stbrp_rect& box : pageful) {
      const Atlas::Place place{int(atlas.pages.size()), box.x * kCell + kPadding, box.y * kCell + kPadding};
      page.Paste(sprites[box.id].bitmap, place.x, place.y, kPadding);
      atlas.places[box.id] = place;
    }
    atlas.pages.push_back(std::move(page));
  }
  return atlas;
}

}  // namespace pack

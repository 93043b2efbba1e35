#include "Outline.h"

#include "Atlas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace pack {
namespace {

// Columns start this many texels wide and are joined while that saves less than a quad costs to set up.
constexpr int kColumn = 8;
constexpr double kQuadCost = 512;
// Beyond filtering's reach, for the texture coordinates that the game works out at each pixel.
constexpr double kSlack = 1;

struct Span {
  double low = std::numeric_limits<double>::max(), high = std::numeric_limits<double>::lowest();
  bool IsEmpty() const { return low >= high; }
  void Add(double from, double to) { low = std::min(low, from), high = std::max(high, to); }
};

}  // namespace

Marks::Marks(const Bitmap& page) {
  Level finest{page.Width, page.Height, std::vector<bool>(page.Pixels.size()),
               std::vector<bool>(page.Pixels.size())};
  for (size_t i = 0; i < page.Pixels.size(); ++i) {
    finest.marked[i] = page.Pixels[i] != 0;
    finest.opaque[i] = page.Pixels[i] >> 24 == 0xFF;
  }
  levels.push_back(std::move(finest));
  while (int(levels.size()) < kLevels) {
    const Level& fine = levels.back();
    Level coarse{std::max(fine.width / 2, 1), std::max(fine.height / 2, 1), {}, {}};
    coarse.marked.resize(size_t(coarse.width) * coarse.height);
    coarse.opaque.resize(size_t(coarse.width) * coarse.height, true);
    for (int y = 0; y < fine.height; ++y) {
      for (int x = 0; x < fine.width; ++x) {
        const size_t under =
            size_t(std::min(y / 2, coarse.height - 1)) * coarse.width + std::min(x / 2, coarse.width - 1);
        if (fine.At(x, y)) coarse.marked[under] = true;
        if (!fine.IsOpaque(x, y)) coarse.opaque[under] = false;
      }
    }
    levels.push_back(std::move(coarse));
  }
}

std::vector<Rectangle> Marks::SolidOf(Area sprite) const {
  std::vector<Rectangle> solids;
  for (int level = 0; level < kLevels; ++level) {
    const Level& marks = levels[level];
    const double side = double(levels[0].width) / marks.width;
    // With the edges repeated about the sprite, an opaque edge is opaque up to the sprite's own.
    const int first = std::max(int(std::floor((sprite.x - kPadding) / side)), 0);
    const int last = std::min(int(std::ceil((sprite.x + sprite.width + kPadding) / side)), marks.width) - 1;
    const int top = std::max(int(std::floor((sprite.y - kPadding) / side)), 0);
    const int bottom =
        std::min(int(std::ceil((sprite.y + sprite.height + kPadding) / side)), marks.height) - 1;
    if (first > last || top > bottom) break;
    // The largest rectangle of opaque texels, row by row over the runs of opaque texels down to each.
    const int across = last - first + 1;
    std::vector<int> runs(across, 0);
    double best = 0;
    std::array<int, 4> found{};  // texels: first column, first row, last column, last row
    for (int y = top; y <= bottom; ++y) {
      for (int x = 0; x < across; ++x) runs[x] = marks.IsOpaque(first + x, y) ? runs[x] + 1 : 0;
      std::vector<int> rising;
      for (int x = 0; x <= across; ++x) {
        const int height = x < across ? runs[x] : 0;
        while (!rising.empty() && runs[rising.back()] >= height) {
          const int tallest = runs[rising.back()];
          rising.pop_back();
          const int from = rising.empty() ? 0 : rising.back() + 1;
          if (double(tallest) * (x - from) > best) {
            best = double(tallest) * (x - from);
            found = {first + from, y - tallest + 1, first + x - 1, y};
          }
        }
        rising.push_back(x);
      }
    }
    // A sample reads no texel whose middle lies a texel or more away, so the texels' half at the edges is
    // lost.
    const double inset = side / 2 + kSlack;
    const double left = found[0] * side + inset - sprite.x, right = (found[2] + 1) * side - inset - sprite.x;
    const double high = sprite.y + sprite.height - (found[1] * side + inset),
                 low = sprite.y + sprite.height - ((found[3] + 1) * side - inset);
    const Rectangle solid{std::max(int(std::ceil(left)), 0), std::max(int(std::ceil(low)), 0),
                          std::min(int(std::floor(right)), sprite.width),
                          std::min(int(std::floor(high)), sprite.height)};
    if (best == 0 || solid[0] >= solid[2] || solid[1] >= solid[3]) break;
    solids.push_back(solid);
  }
  return solids;
}

std::vector<std::vector<Rectangle>> Marks::OutlineOf(Area sprite) const {
  std::vector<std::vector<Rectangle>> outline;
  for (int level = 0; level < kLevels; ++level) {
    const Level& marks = levels[level];
    const double side = double(levels[0].width) / marks.width;
    // A sample reads the texels whose middles lie within one texel of it on each axis, so a marked texel
    // reaches half a texel past its own edges.
    const double reach = side / 2 + kSlack;
    std::vector<Span> columns((sprite.width + kColumn - 1) / kColumn);
    const int first = std::max(int(std::floor((sprite.x - reach) / side)), 0);
    const int last = std::min(int(std::ceil((sprite.x + sprite.width + reach) / side)), marks.width - 1);
    const int top = std::max(int(std::floor((sprite.y - reach) / side)), 0);
    const int bottom = std::min(int(std::ceil((sprite.y + sprite.height + reach) / side)), marks.height - 1);
    for (int x = first; x <= last; ++x) {
      Span rows;
      for (int y = top; y <= bottom; ++y)
        if (marks.At(x, y)) rows.Add(y * side - reach, (y + 1) * side + reach);
      if (rows.IsEmpty()) continue;
      // Into the sprite's texels, from its bottom left.
      const double left = x * side - reach - sprite.x, right = (x + 1) * side + reach - sprite.x;
      const double low = sprite.y + sprite.height - rows.high, high = sprite.y + sprite.height - rows.low;
      const int from = std::max(int(std::floor(left / kColumn)), 0);
      const int to = std::min(int(std::ceil(right / kColumn)), int(columns.size()));
      for (int column = from; column < to; ++column) columns[column].Add(low, high);
    }

    std::vector<Rectangle> rectangles;
    std::optional<Rectangle> open;
    const auto areaOf = [](const Rectangle& r) { return double(r[2] - r[0]) * (r[3] - r[1]); };
    for (size_t column = 0; column < columns.size(); ++column) {
      const Span& rows = columns[column];
      if (rows.IsEmpty()) {
        if (open) rectangles.push_back(*std::exchange(open, std::nullopt));
        continue;
      }
      const Rectangle next{int(column) * kColumn, std::max(int(std::floor(rows.low)), 0),
                           std::min(int(column + 1) * kColumn, sprite.width),
                           std::min(int(std::ceil(rows.high)), sprite.height)};
      if (next[1] >= next[3]) {
        if (open) rectangles.push_back(*std::exchange(open, std::nullopt));
        continue;
      }
      if (!open) {
        open = next;
        continue;
      }
      const Rectangle joined{(*open)[0], std::min((*open)[1], next[1]), next[2],
                             std::max((*open)[3], next[3])};
      if (areaOf(joined) <= areaOf(*open) + areaOf(next) + kQuadCost) {
        open = joined;
      } else {
        rectangles.push_back(*std::exchange(open, next));
      }
    }
    if (open) rectangles.push_back(*open);
    outline.push_back(std::move(rectangles));
  }
  return outline;
}

}  // namespace pack

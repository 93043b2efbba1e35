/*
 * Draws glyphs with cairo when they are first asked for and packs them in rows into one coverage
 * texture. Find looks for a remembered entry and otherwise calls draw, which measures the glyph,
 * gets a rectangle from allot, uploads the coverage and returns the quad's corners in ems and in
 * texture coordinates. Those coordinates depend on the side and the shelves, so entries and
 * shelves are dropped together, and pointers from Find last only until Clear or Free.
 */
#include "engine/render/type/GlyphAtlas.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <memory>
#include <utility>

namespace engine::type {
namespace {

constexpr int kFirstSide = 1024, kLargestSide = 2048;
constexpr int kShelfStep = 8;
constexpr float kOutlineSteps = 128;  // to the em
constexpr float kWidestOutline = 0.5f;

using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// A canvas of coverage with the glyph as its path, and the glyph's origin at `origin`.
Canvas traced(GlyphId glyph, int texelsPerEm, glm::ivec2 size, glm::ivec2 origin) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, size.x, size.y);
  Canvas canvas(cairo_create(surface), cairo_destroy);
  cairo_surface_destroy(surface);
  cairo_translate(canvas.get(), origin.x, origin.y);
  cairo_scale(canvas.get(), texelsPerEm, texelsPerEm);
  TraceGlyph(canvas.get(), glyph);
  return canvas;
}

// Its rows, without their padding.
std::vector<uint8_t> packed(cairo_surface_t* coverage, glm::ivec2 size) {
  cairo_surface_flush(coverage);
  const uint8_t* row = cairo_image_surface_get_data(coverage);
  std::vector<uint8_t> bytes;
  bytes.reserve(size_t(size.x) * size.y);
  for (int y = 0; y < size.y; ++y, row += cairo_image_surface_get_stride(coverage))
    bytes.insert(bytes.end(), row, row + size.x);
  return bytes;
}

}  // namespace

int GlyphAtlas::TexelsPerEm(float pixelsPerEm) {
  // Small text gets up to two texels to a pixel, which keeps it crisp wherever it falls between pixels.
  constexpr float kSmallText = 40, kOversampling = 1.5f;
  constexpr int kSizes[] = {12, 16, 20, 26, 34, 44, 58, 76, 100, 132, 176, 232};
  const float wanted = std::max(std::min(pixelsPerEm, kSmallText) * kOversampling, pixelsPerEm);
  // The search leaves out the last size, which is therefore the answer when nothing is large
  // enough: 20 pixels want 30 texels and get 34, while 300 get 232.
  return *std::find_if(kSizes, std::end(kSizes) - 1, [&](int size) { return size >= wanted; });
}

const GlyphAtlas::Entry* GlyphAtlas::Find(GlyphId glyph, int texelsPerEm, float outline) {
  // Rounded up to whole steps, so that close weights share an entry: 0.03 gives 3.84, hence 4
  // steps, drawn as 0.03125.
  const auto steps = uint64_t(std::ceil(std::clamp(outline, 0.0f, kWidestOutline) * kOutlineSteps));
  const uint64_t key = steps << 48 | uint64_t(texelsPerEm) << 32 | uint64_t{glyph.font} << 16 | glyph.index;
  if (const auto known = entries.find(key); known != entries.end()) return &known->second;
  const auto entry = draw(glyph, texelsPerEm, steps / kOutlineSteps);
  // A failure is not remembered, so the glyph can be tried again after Clear. Growth of the map
  // does not move its entries, so earlier pointers stay good.
  return entry ? &entries.emplace(key, *entry).first->second : nullptr;
}

void GlyphAtlas::Clear() {
  entries.clear();
  shelves.clear();
  // At the largest side the texture is kept and written over: each upload fills its whole
  // rectangle, margin included.
  if (texture && side < kLargestSide) {
    gl::FreeTexture(std::exchange(texture, 0));
    side *= 2;
  }
}

void GlyphAtlas::Free() {
  entries.clear();
  shelves.clear();
  if (texture) gl::FreeTexture(std::exchange(texture, 0));
}

std::optional<GlyphAtlas::Entry> GlyphAtlas::draw(GlyphId glyph, int texelsPerEm, float outline) {
  if (!texture) {
    if (!side) side = kFirstSide;
    texture = gl::MakeCoverageTexture({side, side}, nullptr);
  }

  glm::dvec2 from, to;
  cairo_path_extents(traced(glyph, texelsPerEm, {1, 1}, {0, 0}).get(), &from.x, &from.y, &to.x, &to.y);
  if (from == to) return Entry{};
  // Two clear texels all round: the quad takes in one, and filtering at its rim reads the other.
  const double margin = outline * texelsPerEm + 2;
  const glm::ivec2 topLeft = glm::floor(from * double(texelsPerEm) - margin);
  const glm::ivec2 size = glm::ivec2(glm::ceil(to * double(texelsPerEm) + margin)) - topLeft;
  const auto area = allot(size.x, size.y);
  if (!area) return std::nullopt;

  const Canvas canvas = traced(glyph, texelsPerEm, size, -topLeft);
  // In ems, as the canvas is scaled. A stroke straddles its path, so only half of this width falls
  // outside the glyph.
  cairo_set_line_width(canvas.get(), 2 * outline);
  cairo_set_line_join(canvas.get(), CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(canvas.get());
  cairo_fill(canvas.get());
  gl::UpdateCoverageTexture(texture, *area, packed(cairo_get_target(canvas.get()), size).data());

  // Texel rows run downwards, so the bottom has the larger y here; inEms turns it over.
  const glm::vec2 bottomLeft(1, size.y - 1), topRight(size.x - 1, 1);
  const auto inEms = [&](glm::vec2 texel) {
    return (glm::vec2(topLeft) + texel) * glm::vec2(1, -1) / float(texelsPerEm);
  };
  const auto inAtlas = [&](glm::vec2 texel) { return (glm::vec2(area->x, area->y) + texel) / float(side); };
  return Entry{inEms(bottomLeft), inEms(topRight), inAtlas(bottomLeft), inAtlas(topRight)};
}

std::optional<gl::PixelRect> GlyphAtlas::allot(int width, int height) {
  // Rounding lets glyphs of nearly equal height share a shelf: 17 to 24 all give 24.
  const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  auto shelf = std::ranges::find_if(shelves, [&](const Shelf& shelf) {
    return shelf.height == shelfHeight && shelf.filled + width <= side;
  });
  if (shelf == shelves.end()) {
    const int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    if (y + shelfHeight > side || width > side) return std::nullopt;
    // This always appends, so the last shelf stays the lowest, which the next y relies on.
    shelf = shelves.insert(shelf, {y, shelfHeight, 0});
  }
  shelf->filled += width;
  return gl::PixelRect{shelf->filled - width, shelf->y, width, height};
}

}  // namespace engine::type

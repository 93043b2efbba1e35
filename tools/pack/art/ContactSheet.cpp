/*
 * Lays sprites and whole figures out in a grid of equal cells and returns the picture as a PNG.
 * The drawings are all read first, because their number decides the size of the sheet; then each
 * is drawn in its own cell, under a transform that is undone before the next.
 */
#include "ContactSheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "../Disk.h"
#include "Art.h"
#include "Drawing.h"

namespace pack {
namespace {

namespace fs = std::filesystem;

constexpr int kGap = 8;
constexpr int kCaptionLine = 13;

std::string styleSheetAbove(const fs::path& file) {
  // Climbs from the file towards the root, so the nearest style sheet wins; the root folder itself
  // is not searched. Without one the drawing is read with an empty sheet.
  for (fs::path folder = fs::absolute(file); folder.has_relative_path(); folder = folder.parent_path()) {
    if (fs::exists(folder / kStyleSheet)) return ReadFile(folder / kStyleSheet);
  }
  return {};
}

// Figures are shown whole, in place of their parts and portraits.
void collect(const fs::path& file, std::vector<Sprite>& shown) {
  Drawing drawing = ReadDrawing(file, styleSheetAbove(file));
  if (drawing.figures.empty()) std::ranges::move(drawing.sprites, std::back_inserter(shown));
  for (Figure& figure : drawing.figures) shown.push_back(std::move(figure.whole));
}

void drawCell(cairo_t* canvas, Sprite& sprite, int cell) {
  const auto [left, bottom, right, top] = sprite.bounds;
  // The captions come before the scaling below, which would stretch them too.
  cairo_set_source_rgb(canvas, 0.18, 0.11, 0.24);
  cairo_move_to(canvas, 0, cell + kCaptionLine);
  cairo_show_text(canvas, sprite.name.c_str());
  cairo_move_to(canvas, 0, cell + 2 * kCaptionLine);
  cairo_show_text(canvas, fmt::format("{:.3g} x {:.3g}", right - left, top - bottom).c_str());

  // The longer side fills the cell: 4 x 2 world units in a cell of 200 give 50 pixels a unit, so
  // 200 x 100, centred.
  const double scale = cell / std::max(right - left, top - bottom);
  cairo_translate(canvas, cell / 2.0, cell / 2.0);
  cairo_scale(canvas, scale, scale);
  // World y points up and canvas y down, hence the opposite signs here and below.
  cairo_translate(canvas, -(left + right) / 2, (top + bottom) / 2);
  cairo_set_source_rgb(canvas, 0.80, 0.85, 0.93);
  cairo_rectangle(canvas, left, -top, right - left, top - bottom);
  cairo_fill(canvas);

  const Edges& ink = sprite.ink;
  cairo_translate(canvas, ink[0], -ink[3]);
  // From here one unit is one texel of the bitmap. It is never empty: boxedSprite keeps at least
  // one texel, and readFigure rejects a blank figure.
  cairo_scale(canvas, (ink[2] - ink[0]) / sprite.bitmap.Width, (ink[3] - ink[1]) / sprite.bitmap.Height);
  cairo_set_source_surface(canvas, cairo_get_target(sprite.bitmap.Open().get()), 0, 0);
  cairo_paint(canvas);
}

}  // namespace

std::string ContactSheet(const std::vector<fs::path>& art, int cell) {
  std::vector<Sprite> shown;
  for (const fs::path& path : art) {
    for (const fs::path& file : fs::is_directory(path) ? FilesUnder(path, ".svg") : std::vector{path}) {
      collect(file, shown);
    }
  }
  if (shown.empty()) throw std::runtime_error("there is no art to show");

  const int count = int(shown.size());
  // Half as many columns again as rows, roughly: 24 drawings give 6 columns and 4 rows.
  const int columns = std::min(count, int(std::ceil(std::sqrt(count * 1.5))));
  const int rows = (count + columns - 1) / columns;
  const int stepX = cell + kGap, stepY = cell + kGap + 2 * kCaptionLine;
  Bitmap sheet(columns * stepX + kGap, rows * stepY + kGap);
  const Bitmap::Canvas canvas = sheet.Open();
  // The backdrop is opaque, so premultiplied and plain colours are the same in the PNG.
  cairo_set_source_rgb(canvas.get(), 0.72, 0.78, 0.88);
  cairo_paint(canvas.get());
  for (int i = 0; i < count; ++i) {
    cairo_save(canvas.get());
    cairo_translate(canvas.get(), kGap + i % columns * stepX, kGap + i / columns * stepY);
    drawCell(canvas.get(), shown[i], cell);
    cairo_restore(canvas.get());
  }
  return sheet.Png();
}

}  // namespace pack

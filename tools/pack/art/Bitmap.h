// A picture in memory, in cairo's format: premultiplied 0xAARRGGBB, top row first.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pack {

struct Area {
  int x = 0, y = 0, width = 0, height = 0;
};

struct Bitmap {
  using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

  Bitmap() = default;
  Bitmap(int width, int height) : Width(width), Height(height), Pixels(size_t(width) * height) {}

  // Draws into this bitmap, which must outlive it.
  Canvas Open();
  // The smallest area that holds everything drawn, with a margin where there is room; empty when blank.
  Area Ink(int margin) const;
  Bitmap Cropped(Area area) const;
  // Copies `source` to x,y and repeats its edge `border` pixels outwards.
  void Paste(const Bitmap& source, int x, int y, int border);
  // For pictures that leave the game, such as its icons: every colour divided by its alpha.
  Bitmap Unpremultiplied() const;
  // Both keep the colours as they are: premultiplied, as the game blends them, unless unpremultiplied first.
  std::string Png() const;
  // The width and the height as two 32-bit numbers, then RGBA bytes under Zstandard. The game loads a page
  // in the middle of play, and this unpacks twenty times faster than a PNG.
  std::string Page() const;

  int Width = 0, Height = 0;
  std::vector<uint32_t> Pixels;
};

}  // namespace pack

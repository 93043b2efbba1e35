/*
 * Holds the pixel work between drawing and packing: cairo draws straight into Pixels through Open,
 * Ink finds the part worth keeping, Cropped cuts it out and Paste lays it on a larger page. Page
 * and Png then encode the result, both by way of rgbaOf.
 */
#include "Bitmap.h"

#include <stb/stb_image_write.h>
#include <zstd.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace pack {
namespace {

constexpr int kChannels = 4;

std::vector<uint8_t> rgbaOf(const std::vector<uint32_t>& pixels) {
  std::vector<uint8_t> rgba(pixels.size() * kChannels);
  uint8_t* byte = rgba.data();
  for (uint32_t pixel : pixels) {
    // Red, green, blue, then alpha: 0x80402010 becomes the bytes 40 20 10 80, whatever the byte
    // order of the machine.
    for (int shift : {16, 8, 0, 24}) *byte++ = uint8_t(pixel >> shift);
  }
  return rgba;
}

}  // namespace

Bitmap::Canvas Bitmap::Open() {
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(Pixels.data()), CAIRO_FORMAT_ARGB32, Width, Height, Width * kChannels);
  Canvas canvas(cairo_create(surface), cairo_destroy);
  // The canvas holds its own reference, so the surface lives until the canvas is destroyed.
  cairo_surface_destroy(surface);
  return canvas;
}

// right and bottom are one past the last inked pixel. With ink in columns 10 to 19 of 100 and a
// margin of 2, the area starts at 8 and is 14 wide.
Area Bitmap::Ink(int margin) const {
  int left = Width, top = Height, right = 0, bottom = 0;
  for (int y = 0; y < Height; ++y) {
    for (int x = 0; x < Width; ++x) {
      if (Pixels[y * Width + x] == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = y + 1;
    }
  }
  if (right == 0) return {};
  left = std::max(left - margin, 0);
  top = std::max(top - margin, 0);
  return {left, top, std::min(right + margin, Width) - left, std::min(bottom + margin, Height) - top};
}

// The area must lie inside the bitmap, as nothing checks it. An empty area gives an empty bitmap.
Bitmap Bitmap::Cropped(Area area) const {
  Bitmap cropped(area.width, area.height);
  for (int y = 0; y < area.height; ++y) {
    std::copy_n(&Pixels[(area.y + y) * Width + area.x], area.width, &cropped.Pixels[y * area.width]);
  }
  return cropped;
}

// The target needs `border` free pixels on every side of the copy, and the source at least one
// pixel, or the clamps have no valid range.
void Bitmap::Paste(const Bitmap& source, int x, int y, int border) {
  for (int row = -border; row < source.Height + border; ++row) {
    const uint32_t* from = &source.Pixels[std::clamp(row, 0, source.Height - 1) * source.Width];
    for (int column = -border; column < source.Width + border; ++column) {
      Pixels[(y + row) * Width + x + column] = from[std::clamp(column, 0, source.Width - 1)];
    }
  }
}

std::string Bitmap::Page() const {
  // In frames of a band of rows each, each telling its size and checked by its sum, so that the game reads
  // the rows of a sprite low on the page without unpacking every row above it.
  constexpr int kEffort = 6, kRowsAFrame = 64;
  const std::vector<uint8_t> rgba = rgbaOf(Pixels);
  const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
  ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, kEffort);
  ZSTD_CCtx_setParameter(context.get(), ZSTD_c_checksumFlag, 1);
  const int32_t size[] = {Width, Height};
  std::string page(reinterpret_cast<const char*>(size), sizeof size);
  const size_t row = size_t(Width) * 4;
  for (int y = 0; y < Height; y += kRowsAFrame) {
    // The last band may be shorter: a height of 100 gives bands of 64 and 36 rows.
    const size_t bytes = size_t(std::min(kRowsAFrame, Height - y)) * row;
    std::string packed(ZSTD_compressBound(bytes), '\0');
    const size_t length =
        ZSTD_compress2(context.get(), packed.data(), packed.size(), &rgba[size_t(y) * row], bytes);
    if (ZSTD_isError(length)) throw std::runtime_error(ZSTD_getErrorName(length));
    page.append(packed, 0, length);
  }
  return page;
}

Bitmap Bitmap::Unpremultiplied() const {
  Bitmap straight = *this;
  for (uint32_t& pixel : straight.Pixels) {
    const uint32_t alpha = pixel >> 24;
    // Alpha 0 would divide by zero, and at 255 the colours are already right.
    if (alpha == 0 || alpha == 255) continue;
    uint32_t result = alpha << 24;
    // Adding half of alpha rounds to the nearest: 64 at alpha 128 becomes (16320 + 64) / 128 =
    // 128. The cap keeps a colour above its alpha from spilling into the next channel.
    for (int shift : {16, 8, 0})
      result |= std::min<uint32_t>(255, ((pixel >> shift & 255) * 255 + alpha / 2) / alpha) << shift;
    pixel = result;
  }
  return straight;
}

std::string Bitmap::Png() const {
  std::string png;
  const auto append = [](void* to, void* bytes, int size) {
    static_cast<std::string*>(to)->append(static_cast<char*>(bytes), size);
  };
  stbi_write_png_to_func(append, &png, Width, Height, kChannels, rgbaOf(Pixels).data(), Width * kChannels);
  return png;
}

}  // namespace pack

// The only code that calls OpenGL ES 2: one blend mode for all that is drawn, premultiplied colours, a shader
// for the whole material and cheaper ones for the quads that need less of it, and a plain copy for the
// pictures that views keep of themselves.
#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Math.h"

struct SDL_Window;

namespace engine::gl {

using Texture = unsigned;

// In pixels of the surface, from its bottom left.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;

  static PixelRect Of(const Box& box) {
    return {int(box.min.x), int(box.min.y), int(box.Size().x), int(box.Size().y)};
  }
  bool operator==(const PixelRect&) const = default;
};

// A quad with this for its texture coordinates is plain white, whichever texture is bound.
inline constexpr glm::vec2 kPlainUv{-1, -1};

// The whole material travels with each vertex, so that only the texture and the clip part two batches.
struct Vertex {
  glm::vec2 position;  // pixels
  glm::vec2 uv;
  glm::vec4 tint;   // premultiplied; with an alpha of 0 the colour is added to what lies beneath
  glm::vec4 light;  // the colour added to every covered texel, then the chroma
};

// How the quads of a call are shaded. Under software GL every pixel is paid for, and most quads need far less
// than the whole material: each cheaper way draws the same pixels as the whole one for the quads it is used
// on.
enum class Shading : uint8_t {
  Whole,       // the material's light and chroma over a texel, or over plain white
  Tinted,      // a texel of the finest level only, times the tint
  Mipmapped,   // a texel of the mipmap the size calls for, times the tint
  Plain,       // the tint alone, with no texture
  Silhouette,  // the light alone over the shape of a texel of the finest level, with no colour of its own
  SilhouetteMipmapped,  // the same, over the mipmap the size calls for
};

// A run of quads, four vertices each.
struct DrawCall {
  Texture texture;
  PixelRect clip;
  int firstQuad, quads;
  Shading shading = Shading::Whole;
};

constexpr int kMostQuads = 16384;  // what 16-bit indices reach

// Makes the process's one window, with its context. Throws in plain words when it cannot. Needs SDL's video
// to be running.
SDL_Window* OpenWindow(const char* title, glm::ivec2 size, uint32_t flags);
// Opens a context that needs no display, unless there is one already.
void EnsureContext();
// For a window that nobody sees: gives up the context, and with it every texture and picture made so far and
// what the driver keeps for drawing. Whatever needs GL next makes a context again.
void LetGo();
bool HasContext();

// Without mipmaps. `rgba` may be null.
Texture MakeTexture(glm::ivec2 size, const uint8_t* rgba);
// Without mipmaps, holding only coverage, two bytes a texel where RGBA takes four: it is sampled as white
// premultiplied by the coverage, as an RGBA texture of four equal channels would be. Sides are powers of two.
// `coverage` may be null.
Texture MakeCoverageTexture(glm::ivec2 size, const uint8_t* coverage);
// One level of a mipmapped texture.
struct Level {
  glm::ivec2 size;
  const uint8_t* rgba;
};
// Makes a texture of these levels, the finest first and each half the one before, down to 1 x 1. Sides are
// powers of two. Given
// a texture, fills that one instead, so that what is waiting to be drawn with it sees the new levels.
Texture MakeTexture(std::span<const Level> levels, Texture texture = 0);
// Makes a texture with room for mipmaps from `finest` down to 1 x 1, each level to be filled by UpdateLevel,
// or makes that one over.
Texture AllotMipmaps(glm::ivec2 finest, Texture texture = 0);
// RGBA into a rectangle of one level of a texture with mipmaps.
void UpdateLevel(Texture texture, int level, PixelRect area, const uint8_t* rgba);
// How many of the finest levels drawing can leave unread where a texel of level 0 covers 1 / texelsPerPixel
// of a pixel.
int LevelsNeverRead(float texelsPerPixel);
void UpdateTexture(Texture texture, PixelRect area, const uint8_t* rgba);
// One coverage byte a texel.
void UpdateCoverageTexture(Texture texture, PixelRect area, const uint8_t* coverage);
void FreeTexture(Texture texture);
Texture WhiteTexture();
// Counts the changes to what a texture holds, so that a picture made of it knows when it is out of date.
uint32_t TextureVersion(Texture texture);
// The size of its finest level, for a texture with mipmaps; 0 for one without.
glm::ivec2 MipmappedSize(Texture texture);
// Whether a quad whose texture coordinates move by these columns for a pixel across and a pixel up, on a
// texture of that size, is sampled from its finest level alone wherever it is drawn.
bool ReadsFinestOnly(const glm::mat2& uvPerPixel, glm::ivec2 size);

// A picture holds an area of the surface, drawn once and copied back in later frames. It is made at that
// area's size, and what it holds is undefined until it is drawn into.
Texture MakePicture(glm::ivec2 size);
void FreePicture(Texture picture);
// Until EndPicture, drawing and clearing, still in the surface's pixels, go into the picture of that area.
void BeginPicture(Texture picture, PixelRect area);
void EndPicture();
// Copies the picture over its area, replacing what lay there.
void DrawPicture(Texture picture, PixelRect area);

// What a call draws with, as the driver tells calls apart: the first call of each kind waits while the driver
// compiles its program for it, for some tens of ms under the software driver, or loads what it compiled on an
// earlier run from its cache on the disk, for under a ms or so. The driver tells a texture by what it holds,
// its filters and whether each of its sides is a power of two, and a target by what it holds.
enum class Texels : uint8_t {
  None,       // the plain program reads no texture
  Colour,     // RGBA without mipmaps
  Coverage,   // coverage alone
  Mipmapped,  // RGBA with mipmaps, filtered as the program needs
  OneLevel,   // the same with a single level, as a page drawn white
  Picture,    // a view's picture, read texel for pixel
};
struct Kind {
  bool isCopy = false;  // the copy of a picture, with blending off; the shading is not looked at
  Shading shading = Shading::Whole;
  Texels texels = Texels::None;
  bool isWidePowerOfTwo = true, isHighPowerOfTwo = true;
  bool isIntoPicture = false;  // into a picture, or a surface in memory, rather than the window
  bool operator==(const Kind&) const = default;
};
// Every kind that this device's calls can make.
std::vector<Kind> KindsOfCall();
// Has the driver ready for each kind that this context has not drawn yet, a call at a time, by drawing one
// quad of it that colours no pixel, until that time: at least one, so that a frame too slow to leave time
// has them all soon too. False once every kind is ready, or while there is no context.
bool Prepare(std::chrono::steady_clock::time_point until);

// Directs drawing to the window, or to a surface in memory.
void BeginWindow(glm::ivec2 size);
void BeginOffscreen(glm::ivec2 size);
// To that colour and alpha: a picture to be drawn over others starts clear.
void Clear(PixelRect area, glm::vec4 colour);
void Draw(std::span<const Vertex> vertices, std::span<const DrawCall> calls);
// RGBA, top row first.
std::vector<uint8_t> ReadPixels();

}  // namespace engine::gl

// One texture with the glyphs in use, so that all text on screen can share a draw call. Each is drawn at
// about the size it is seen at, once for its body and once for each weight of outline.
#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/Device.h"
#include "engine/render/type/Typesetter.h"

namespace engine::type {

class GlyphAtlas {
 public:
  struct Entry {
    glm::vec2 low{0}, high{0};  // in ems from the glyph's origin, y up; equal for a space
    glm::vec2 uvLow{0}, uvHigh{0};
  };

  // Sizes come in steps, so that text that grows and shrinks reuses a few of them.
  static int TexelsPerEm(float pixelsPerEm);

  // `outline` is how many ems the glyph is thickened by all round. Null when the atlas is full: draw what
  // refers to it, Clear it and ask again.
  const Entry* Find(GlyphId glyph, int texelsPerEm, float outline);
  // Starts afresh, at twice the size while it may still grow: most screens' text fits in the smallest.
  void Clear();
  // Clears it and frees its texture, which is made again when a glyph is next asked for.
  void Free();
  gl::Texture Texture() const { return texture; }

 private:
  // A row of glyphs of about one height.
  struct Shelf {
    int y, height, filled;
  };

  std::optional<Entry> draw(GlyphId glyph, int texelsPerEm, float outline);
  std::optional<gl::PixelRect> allot(int width, int height);

  gl::Texture texture = 0;
  int side = 0;  // until the texture is first made
  std::vector<Shelf> shelves;
  std::unordered_map<uint64_t, Entry> entries;
};

}  // namespace engine::type

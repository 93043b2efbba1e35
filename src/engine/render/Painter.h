// What a renderer draws with. It batches everything into as few draw calls as it can.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

namespace gl {
class Batcher;
}

class Painter {
 public:
  // Shows the world's box `view` on the surface's box `pixels`.
  Painter(gl::Batcher& batcher, const Box& view, const Box& pixels);

  // Draws the `part` of a sprite (0..1 across its whole picture) into `box`, placed in the world by `place`.
  // No sprite means plain colour.
  void DrawSprite(const Sprite* sprite, const Affine& place, const Box& box, Color color,
                  const Material& material = {}, const Box& part = {{0, 0}, {1, 1}});
  // Stretches the middle and keeps the border, at `borderScale` times its drawn size.
  void DrawSliced(const Sprite* sprite, const Affine& place, const Box& box, Color color,
                  const Material& material = {}, float borderScale = 1);
  // The corners, three to a triangle, are 0..1 across both the sprite and `box`: for pies and other fills.
  void DrawShape(const Sprite* sprite, const Affine& place, const Box& box, std::span<const Vec2> corners,
                 Color color, const Material& material = {});
  void DrawTriangle(const Affine& place, const std::array<Vec2, 3>& corners, Color color,
                    const Material& material = {});
  // A side of 0 is unbounded, and the text is aligned about it.
  void DrawText(std::string_view text, const TextStyle& style, const Affine& place, const Box& box,
                Color tint);

  // Nested clips intersect.
  void PushClip(const Box& world);
  void PopClip();

  // Frees the glyphs drawn so far; they are drawn again as text asks for them.
  static void ForgetGlyphs();

  // Off, a sprite is drawn as the whole box of its ink, read from its page, as an engine that knows nothing
  // of what it draws would, rather than as the rectangles of its outline or, for rows of one colour each, as
  // plain blends of their colours.
  static inline bool DrawsByShape = true;

 private:
  class Brush;

  gl::Batcher& batcher;
  Affine toPixels;
  std::vector<Box> clips;  // in whole pixels; the last holds
};

}  // namespace engine

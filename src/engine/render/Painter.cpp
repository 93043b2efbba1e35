#include "engine/render/Painter.h"

#include <algorithm>
#include <limits>

#include "engine/render/ArtIndex.h"
#include "engine/render/gl/Batcher.h"
#include "engine/render/type/GlyphAtlas.h"
#include "engine/render/type/TextBlock.h"

namespace engine {
namespace {

constexpr Box kWhole{{0, 0}, {1, 1}};

Vec2 pointIn(const Box& box, Vec2 share) { return box.min * (1.0f - share) + box.max * share; }
Vec2 shareOf(const Box& box, Vec2 point) { return (point - box.min) / box.Size(); }
Box intersection(const Box& a, const Box& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }
bool isEmpty(const Box& box) { return !(box.min.x < box.max.x && box.min.y < box.max.y); }

const Box& inkOf(const Sprite* sprite) { return sprite ? sprite->Ink : kWhole; }
Vec2 uvOf(const Sprite* sprite, Vec2 share) {
  return sprite ? pointIn(sprite->Uv, shareOf(sprite->Ink, share)) : gl::kPlainUv;
}

// What is left of a convex polygon inside a box.
std::vector<Vec2> cutTo(const Box& box, std::vector<Vec2> polygon) {
  const auto cut = [&](int axis, float edge, float inwards) {
    std::vector<Vec2> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
      const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
      const float fromDepth = (from[axis] - edge) * inwards, toDepth = (to[axis] - edge) * inwards;
      if (fromDepth >= 0) kept.push_back(from);
      if (fromDepth * toDepth < 0) kept.push_back(glm::mix(from, to, fromDepth / (fromDepth - toDepth)));
    }
    polygon = std::move(kept);
  };
  for (int axis : {0, 1}) {
    cut(axis, box.min[axis], 1);
    cut(axis, box.max[axis], -1);
  }
  return polygon;
}

float shareOf(Align align) { return align == Align::Start ? 0 : align == Align::Center ? 0.5f : 1; }

type::GlyphAtlas& glyphAtlas() {
  static type::GlyphAtlas atlas;
  return atlas;
}

// A full atlas starts afresh, once what refers to it has been drawn.
std::pair<const type::GlyphAtlas::Entry*, gl::Texture> glyphImage(gl::Batcher& batcher, type::GlyphId glyph,
                                                                  int texelsPerEm, float outline) {
  type::GlyphAtlas& atlas = glyphAtlas();
  const auto* entry = atlas.Find(glyph, texelsPerEm, outline);
  if (!entry) {
    batcher.Flush();
    atlas.Clear();
    entry = atlas.Find(glyph, texelsPerEm, outline);
  }
  return {entry, atlas.Texture()};
}

}  // namespace

// Lays down quads in one placement and one colour.
class Painter::Brush {
 public:
  Brush(Painter& painter, const Affine& place, Color color, const Material& material = {})
      : batcher(painter.batcher), toPixels(painter.toPixels * place), clip(painter.clips.back()) {
    Dip(color, material);
  }

  void Dip(Color color, const Material& material = {}) {
    color = color * material.Tint;
    alpha = Clamp01(color.a);
    const Color added = material.AddedLight;
    tint = {Vec3(color.r, color.g, color.b) * material.Brightness * alpha, material.Additive ? 0 : alpha};
    light = {Vec3(added.r, added.g, added.b) * alpha, material.Chroma};
  }

  bool IsClear() const { return alpha <= 0; }
  bool Reaches(const Box& box) const { return toPixels.Apply(box).Overlaps(clip); }
  float PixelsPerUnit() const { return std::max(glm::length(toPixels.xAxis), glm::length(toPixels.yAxis)); }

  // What these corners, mapped to these texture coordinates on the sprite's page, sample: the page, with the
  // mipmaps that they read, or where the sprite lies on a texture that holds it finer.
  AtlasPage::Sampled TextureOf(const Sprite* sprite, const std::array<Vec2, 3>& corners,
                               const std::array<Vec2, 3>& uv) const {
    if (!sprite) return {gl::WhiteTexture()};
    const glm::mat2 pixels(toPixels.Apply(corners[1]) - toPixels.Apply(corners[0]),
                           toPixels.Apply(corners[2]) - toPixels.Apply(corners[0]));
    const glm::mat2 texture(uv[1] - uv[0], uv[2] - uv[0]);
    // What is not seen asks for nothing.
    constexpr float kNone = std::numeric_limits<float>::max();
    const float area = glm::determinant(pixels);
    return sprite->Page->Texture(area != 0 ? texture * glm::inverse(pixels) : glm::mat2(kNone), sprite);
  }

  void Rectangle(const Sprite* sprite, const Box& box, const Box& uv) {
    const AtlasPage::Sampled sampled =
        TextureOf(sprite, {box.min, {box.max.x, box.min.y}, {box.min.x, box.max.y}},
                  {uv.min, {uv.max.x, uv.min.y}, {uv.min.x, uv.max.y}});
    Rectangle(sampled.texture, box, {sampled.On(uv.min), sampled.On(uv.max)});
  }

  void Rectangle(gl::Texture texture, const Box& box, const Box& uv) {
    batcher.Add({vertex(box.min, uv.min), vertex({box.max.x, box.min.y}, {uv.max.x, uv.min.y}),
                 vertex(box.max, uv.max), vertex({box.min.x, box.max.y}, {uv.min.x, uv.max.y})},
                texture, gl::PixelRect::Of(clip));
  }

  void Triangle(gl::Texture texture, const std::array<Vec2, 3>& corners, const std::array<Vec2, 3>& uv) {
    const gl::Vertex last = vertex(corners[2], uv[2]);
    batcher.Add({vertex(corners[0], uv[0]), vertex(corners[1], uv[1]), last, last}, texture,
                gl::PixelRect::Of(clip));
  }

  void SpritePart(const Sprite* sprite, const Box& box, const Box& part) {
    const Box inked = intersection(part, inkOf(sprite));
    if (isEmpty(inked)) return;
    Rectangle(sprite, {pointIn(box, shareOf(part, inked.min)), pointIn(box, shareOf(part, inked.max))},
              {uvOf(sprite, inked.min), uvOf(sprite, inked.max)});
  }

 private:
  gl::Vertex vertex(Vec2 position, Vec2 uv) const { return {toPixels.Apply(position), uv, tint, light}; }

  gl::Batcher& batcher;
  Affine toPixels;
  Box clip;
  float alpha;
  glm::vec4 tint, light;
};

void Painter::ForgetGlyphs() { glyphAtlas().Free(); }

Painter::Painter(gl::Batcher& batcher, const Box& view, const Box& pixels) : batcher(batcher), clips{pixels} {
  const Vec2 scale = pixels.Size() / view.Size();
  toPixels = {.xAxis = {scale.x, 0}, .yAxis = {0, scale.y}, .origin = {pixels.min - view.min * scale, 0}};
}

void Painter::DrawSprite(const Sprite* sprite, const Affine& place, const Box& box, Color color,
                         const Material& material, const Box& part) {
  Brush brush(*this, place, color, material);
  if (!brush.IsClear()) brush.SpritePart(sprite, box, part);
}

void Painter::DrawSliced(const Sprite* sprite, const Affine& place, const Box& box, Color color,
                         const Material& material, float borderScale) {
  if (!sprite || sprite->Border == glm::vec4(0)) return DrawSprite(sprite, place, box, color, material);
  Brush brush(*this, place, color, material);
  if (brush.IsClear() || isEmpty(box) || !brush.Reaches(box)) return;

  const Vec2 low(sprite->Border.x, sprite->Border.y), high(sprite->Border.z, sprite->Border.w);
  // Borders that would overlap shrink, alike on both axes so that round corners stay round.
  const Vec2 room = box.Size() / glm::max(low + high, 1e-6f);
  const float scale = std::min({borderScale, room.x, room.y});
  const Vec2 lines[] = {box.min, box.min + low * scale, box.max - high * scale, box.max};
  const Vec2 cuts[] = {Vec2(0), low / sprite->DrawnSize, 1.0f - high / sprite->DrawnSize, Vec2(1)};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      brush.Rectangle(sprite, {{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}},
                      {uvOf(sprite, {cuts[x].x, cuts[y].y}), uvOf(sprite, {cuts[x + 1].x, cuts[y + 1].y})});
    }
  }
}

void Painter::DrawShape(const Sprite* sprite, const Affine& place, const Box& box,
                        std::span<const Vec2> corners, Color color, const Material& material) {
  Brush brush(*this, place, color, material);
  if (brush.IsClear()) return;
  for (; corners.size() >= 3; corners = corners.subspan(3)) {
    // Beyond the ink lie the sprite's neighbours in the atlas.
    const std::vector<Vec2> fan = cutTo(inkOf(sprite), {corners[0], corners[1], corners[2]});
    for (size_t i = 2; i < fan.size(); ++i) {
      const std::array corners{pointIn(box, fan[0]), pointIn(box, fan[i - 1]), pointIn(box, fan[i])};
      const std::array uv{uvOf(sprite, fan[0]), uvOf(sprite, fan[i - 1]), uvOf(sprite, fan[i])};
      const AtlasPage::Sampled sampled = brush.TextureOf(sprite, corners, uv);
      brush.Triangle(sampled.texture, corners, {sampled.On(uv[0]), sampled.On(uv[1]), sampled.On(uv[2])});
    }
  }
}

void Painter::DrawTriangle(const Affine& place, const std::array<Vec2, 3>& corners, Color color,
                           const Material& material) {
  Brush brush(*this, place, color, material);
  if (!brush.IsClear())
    brush.Triangle(gl::WhiteTexture(), corners, {gl::kPlainUv, gl::kPlainUv, gl::kPlainUv});
}

void Painter::DrawText(std::string_view text, const TextStyle& style, const Affine& place, const Box& box,
                       Color tint) {
  Brush brush(*this, place, style.color * tint);
  if (text.empty() || style.size <= 0 || brush.IsClear()) return;

  const auto block = type::TextBlock::Fit(text, style, box.Size());
  const float em = block.fontSize;
  const Vec2 align(shareOf(style.horizontal), 1 - shareOf(style.vertical));
  const Vec2 anchor = pointIn(box, align);
  const Box extent{anchor - block.Size() * align, anchor + block.Size() * (1.0f - align)};
  if (!brush.Reaches({extent.min - em, extent.max + em})) return;

  const int texelsPerEm = type::GlyphAtlas::TexelsPerEm(em * brush.PixelsPerUnit());
  const auto drawGlyphs = [&](float outline, const auto& colourOf) {
    float baseline = extent.max.y - type::kBaseline * em;
    for (const type::Line& line : block.paragraph->lines) {
      const Vec2 start(anchor.x - line.width * em * align.x, baseline);
      baseline -= block.linePitch * em;
      for (const type::Glyph& glyph : line.glyphs) {
        const auto [image, texture] = glyphImage(batcher, glyph.id, texelsPerEm, outline);
        const auto& tag = glyph.colour;
        brush.Dip(colourOf(tag ? Color{tag->r, tag->g, tag->b, tag->a * style.color.a} : style.color));
        if (!image || brush.IsClear()) continue;
        const Vec2 origin = start + Vec2(glyph.x, glyph.rise) * em;
        brush.Rectangle(texture, {origin + image->low * em, origin + image->high * em},
                        {image->uvLow, image->uvHigh});
      }
    }
  };
  // Every outline goes down before any letter. It fades faster than they do, or it would show through them.
  if (style.outline > 0) {
    drawGlyphs(style.outline / style.size, [&](Color letter) {
      const float alpha = Clamp01(letter.a * tint.a);
      return style.outlineColor * tint.WithAlpha(alpha * alpha);
    });
  }
  drawGlyphs(0, [&](Color letter) { return letter * tint; });
}

void Painter::PushClip(const Box& world) {
  const Box pixels = toPixels.Apply(world);
  clips.push_back(intersection(clips.back(), {glm::round(pixels.min), glm::round(pixels.max)}));
}

void Painter::PopClip() {
  if (clips.size() > 1) clips.pop_back();
}

}  // namespace engine

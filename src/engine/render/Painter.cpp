#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>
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

  // Only the rectangles of the sprite's outline, where it has one for the mipmaps that the quad reads: the
  // pixels left out would be clear.
  void SpritePart(const Sprite* sprite, const Box& box, const Box& part) {
    const Box inked = intersection(part, inkOf(sprite));
    if (isEmpty(inked)) return;
    const auto placeOf = [&](const Box& share) {
      return Box{pointIn(box, shareOf(part, share.min)), pointIn(box, shareOf(part, share.max))};
    };
    const auto uvIn = [&](const Box& share) { return Box{uvOf(sprite, share.min), uvOf(sprite, share.max)}; };
    const Box drawn = placeOf(inked), uv = uvIn(inked);
    const std::array corners{drawn.min, Vec2(drawn.max.x, drawn.min.y), Vec2(drawn.min.x, drawn.max.y)};
    const std::array uvs{uv.min, Vec2(uv.max.x, uv.min.y), Vec2(uv.min.x, uv.max.y)};
    const float texelsPerPixel = TexelsPerPixel(sprite, corners, uvs);
    if (DrawsByShape && inked == inkOf(sprite) && texelsPerPixel <= 1 && !sprite->Rows.empty())
      return Rows(*sprite, drawn, gl::PixelRect::Of(clip));
    if (sprite) Hide(*sprite, texelsPerPixel, inked, placeOf);
    const AtlasPage::Sampled sampled = TextureOf(sprite, corners, uvs);
    const std::vector<Box>* outline = OutlineOf(sprite, texelsPerPixel);
    if (!outline) Rectangle(sampled.texture, drawn, {sampled.On(uv.min), sampled.On(uv.max)});
    for (const Box& shape : outline ? *outline : std::vector<Box>{}) {
      // The ink's own edges come out exactly as the whole quad's would.
      const Box piece = intersection(inkShare(*sprite, shape), inked);
      if (isEmpty(piece)) continue;
      const Box pieceUv = uvIn(piece);
      Rectangle(sampled.texture, placeOf(piece), {sampled.On(pieceUv.min), sampled.On(pieceUv.max)});
    }
  }

  // Where the sprite is opaque, it hides what was drawn before it.
  void Hide(const Sprite& sprite, float texelsPerPixel, const Box& inked, const auto& placeOf) {
    if (!DrawsByShape || tint.a != 1 || !std::isfinite(texelsPerPixel)) return;
    const size_t level = LevelRead(texelsPerPixel);
    if (level >= sprite.Solid.size()) return;
    const Box solid = intersection(inkShare(sprite, sprite.Solid[level]), inked);
    if (isEmpty(solid)) return;
    const Box placed = placeOf(solid);
    const Vec2 from = toPixels.Apply(placed.min), to = toPixels.Apply(placed.max);
    batcher.Hides(glm::max(glm::min(from, to), clip.min), glm::min(glm::max(from, to), clip.max));
  }

  static Box inkShare(const Sprite& sprite, const Box& share) {
    return {pointIn(sprite.Ink, share.min), pointIn(sprite.Ink, share.max)};
  }

  // The coarsest mipmap that a quad of that many texels to a pixel may read, past the bias toward the finer
  // one; a page kept without its finest is read a level coarser.
  static size_t LevelRead(float texelsPerPixel) {
    return size_t(std::max(int(std::ceil(std::log2(std::max(texelsPerPixel, 1.0f)) + 0.5f)), 1));
  }

  // How many texels of the sprite's finest level a pixel of a quad of these corners may cover, above what the
  // sampler can make of its steps on either axis, whatever its measure; infinite where the quad is turned or
  // has no sprite. Rectangles that share an edge meet without a gap or an overlap only where that edge lies
  // along a pixel axis, where both work out the same coordinate for it.
  float TexelsPerPixel(const Sprite* sprite, const std::array<Vec2, 3>& corners,
                       const std::array<Vec2, 3>& uv) const {
    constexpr float kTurned = std::numeric_limits<float>::infinity();
    if (!sprite || sprite->Texels == Vec2(0) || toPixels.xAxis.y != 0 || toPixels.yAxis.x != 0)
      return kTurned;
    const glm::mat2 pixels(toPixels.Apply(corners[1]) - toPixels.Apply(corners[0]),
                           toPixels.Apply(corners[2]) - toPixels.Apply(corners[0]));
    if (glm::determinant(pixels) == 0) return kTurned;
    const Vec2 texelsPerUv = sprite->Texels / glm::abs(sprite->Uv.Size());
    const glm::mat2 texels = glm::mat2(texelsPerUv.x, 0, 0, texelsPerUv.y) *
                             glm::mat2(uv[1] - uv[0], uv[2] - uv[0]) * glm::inverse(pixels);
    const float most = std::max(std::abs(texels[0].x) + std::abs(texels[0].y),
                                std::abs(texels[1].x) + std::abs(texels[1].y));
    return std::isfinite(most) ? most : kTurned;
  }

  // The sprite's outline for the mipmaps that a quad of that many texels to a pixel reads; none when it is
  // drawn whole.
  const std::vector<Box>* OutlineOf(const Sprite* sprite, float texelsPerPixel) const {
    if (!DrawsByShape || !sprite || sprite->Outline.empty() || !std::isfinite(texelsPerPixel)) return nullptr;
    const size_t level = LevelRead(texelsPerPixel);
    return level < sprite->Outline.size() ? &sprite->Outline[level] : nullptr;
  }

  // An enlarged sprite of rows of one colour each: the sampler reads its finest level, each pixel a blend of
  // the two rows whose middles lie about it, or the first or the last row's own colour beyond them. Plain
  // quads with those colours at their corners make the same blends and read no texture.
  void Rows(const Sprite& sprite, const Box& drawn, gl::PixelRect pixelClip) {
    const float rows = sprite.Texels.y;
    const auto place = [&](float x, float share) { return toPixels.Apply(pointIn(drawn, {x, share})); };
    const auto shaded = [&](const glm::vec4& texel) {
      // As the whole material would shade it.
      const float grey = glm::dot(Vec3(texel), Vec3(0.299f, 0.587f, 0.114f));
      const Vec3 colour = glm::mix(Vec3(grey), Vec3(texel), light.a);
      return glm::vec4(colour * Vec3(tint) + Vec3(light) * texel.a, texel.a * tint.a);
    };
    const auto band = [&](float fromShare, const glm::vec4& from, float toShare, const glm::vec4& to) {
      const glm::vec4 none{0, 0, 0, 1}, top = shaded(from), bottom = shaded(to);
      batcher.Add({gl::Vertex{place(0, toShare), gl::kPlainUv, bottom, none},
                   gl::Vertex{place(1, toShare), gl::kPlainUv, bottom, none},
                   gl::Vertex{place(1, fromShare), gl::kPlainUv, top, none},
                   gl::Vertex{place(0, fromShare), gl::kPlainUv, top, none}},
                  gl::WhiteTexture(), pixelClip);
    };
    // From the top, as shares of the ink from its bottom, where the colour is a row's own; a place between
    // two of the same colour adds nothing.
    std::vector<std::pair<float, glm::vec4>> stops{{1, sprite.Rows.front().colour}};
    for (const Sprite::Row& row : sprite.Rows)
      stops.emplace_back(1 - (float(row.y) + 0.5f) / rows, row.colour);
    stops.emplace_back(0, sprite.Rows.back().colour);
    std::vector<std::pair<float, glm::vec4>> needed{stops.front()};
    for (size_t i = 1; i + 1 < stops.size(); ++i) {
      if (stops[i].second != needed.back().second || stops[i].second != stops[i + 1].second)
        needed.push_back(stops[i]);
    }
    needed.push_back(stops.back());
    for (size_t i = 1; i < needed.size(); ++i)
      band(needed[i - 1].first, needed[i - 1].second, needed[i].first, needed[i].second);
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

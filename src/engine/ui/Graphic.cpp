/*
 * Draws images and texts into their rectangles with the place, tint and chroma handed down in the
 * brush. An image picks plain, nine-slice, cropped or pie drawing from its sprite and fill method.
 * A text also measures itself for the layouts, and a changed text marks those on its object dirty.
 */
#include "engine/ui/Graphic.h"

#include <vector>

#include "engine/render/Painter.h"
#include "engine/scene/Object.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

// The tighter side decides: a 50 x 50 shape in a 200 x 100 box has ratios 4 and 2, so it becomes
// 100 x 100.
Box fitInside(const Box& box, Vec2 shape) {
  Vec2 room = box.Size() / shape;
  return Box::Around(box.Center(), shape * std::min(room.x, room.y));
}

// Triangles that sweep the unit square from the top, an eighth of a turn each so that they meet its corners.
std::vector<Vec2> pie(float amount, bool clockwise) {
  auto rim = [clockwise](float turns) {
    Vec2 ray{std::sin(2 * kPi * turns) * (clockwise ? 1 : -1), std::cos(2 * kPi * turns)};
    // Dividing by the longer side pushes the ray out to the square's edge: 0 turns gives (0.5, 1),
    // and 0.125 clockwise gives the corner (1, 1).
    return 0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y));
  };
  std::vector<Vec2> corners;
  // An amount of 0.3 gives wedges ending at 0.125, 0.25 and 0.3; 0 gives none.
  for (float from = 0; from < amount; from += 0.125f) {
    corners.insert(corners.end(), {Vec2(0.5f), rim(from), rim(std::min(from + 0.125f, amount))});
  }
  return corners;
}

}  // namespace

void Image::Draw(Painter& painter, const Brush& brush) const {
  Box box = Rect()->LocalBox();
  if (box.Size().x <= 0 || box.Size().y <= 0) return;
  bool isSliced = Sprite && Sprite->Border != glm::vec4(0);
  if (Sprite && KeepsAspect && !isSliced) box = fitInside(box, Sprite->Bounds.Size());
  engine::Color color = Color * brush.tint;
  // A copy, so that greying does not alter the image's own material.
  engine::Material material = Material;
  material.Chroma *= brush.chroma;

  float amount = Clamp01(FillAmount);
  auto drawPart = [&](const Box& part) {
    // The same part cuts both rectangle and picture, so the picture is cropped, not squeezed.
    // FromRight at 0.25 shows the last quarter of each.
    Box shown{box.min + box.Size() * part.min, box.min + box.Size() * part.max};
    painter.DrawSprite(Sprite, brush.place, shown, color, material, part);
  };
  switch (Fill) {
    case FillMethod::None:
      if (isSliced) return painter.DrawSliced(Sprite, brush.place, box, color, material, BorderScale);
      return painter.DrawSprite(Sprite, brush.place, box, color, material);
    case FillMethod::FromLeft:
      return drawPart({{0, 0}, {amount, 1}});
    case FillMethod::FromRight:
      return drawPart({{1 - amount, 0}, {1, 1}});
    case FillMethod::FromBottom:
      return drawPart({{0, 0}, {1, amount}});
    case FillMethod::FromTop:
      return drawPart({{0, 1 - amount}, {1, 1}});
    case FillMethod::Clockwise:
    case FillMethod::CounterClockwise:
      return painter.DrawShape(Sprite, brush.place, box, pie(amount, Fill == FillMethod::Clockwise), color,
                               material);
  }
}

void Text::SetText(std::string newText) {
  if (text == newText) return;
  text = std::move(newText);
  Layout::MarkDirty(*Host());
}

float Text::PreferredWidth() const { return TextLayout::Measure(text, Style, {0, 0}).size.x; }

float Text::PreferredHeight() const {
  // A minimum size of 0 turns the best fit off, so the height does not depend on the present one.
  TextStyle fullSize = Style;
  fullSize.minSize = 0;
  return TextLayout::Measure(text, fullSize, {Rect()->Size().x, 0}).size.y;
}

void Text::Draw(Painter& painter, const Brush& brush) const {
  if (text.empty()) return;
  TextStyle style = Style;
  // The alpha is taken out here and goes into the tint below, so that it counts once and fades
  // outline and spans too.
  style.color = style.color * Color.WithAlpha(1);
  painter.DrawText(text, style, brush.place, Rect()->LocalBox(), brush.tint * kWhite.WithAlpha(Color.a));
}

}  // namespace engine

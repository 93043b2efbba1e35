// What canvases draw: images and texts.
#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// What the objects above a graphic do to its look.
struct Brush {
  Affine place;
  Color tint;
  float chroma = 1;
};

// An object has at most one.
class Graphic : public Widget {
 public:
  engine::Color Color;
  // Whether the finger stops here. What it does then goes to the nearest handler at or above this object.
  bool Touchable = false;

  virtual void Draw(Painter& painter, const Brush& brush) const = 0;
};

class Image : public Graphic {
 public:
  enum class FillMethod { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

  // None means plain colour. A sprite with a border is drawn as a nine-slice, unless it is filled.
  const engine::Sprite* Sprite = nullptr;
  engine::Material Material;
  float BorderScale = 1;
  // Fits the picture inside the rectangle without stretching it.
  bool KeepsAspect = false;
  // Shows only a share of the picture. The round fills begin at the top.
  FillMethod Fill = FillMethod::None;
  float FillAmount = 1;

  void Draw(Painter& painter, const Brush& brush) const override;
};

// The letters have the graphic's colour, whose alpha also fades the outline and coloured spans. With
// `Style.minSize` above 0, `Style.size` is the largest size of a best fit.
class Text : public Graphic {
 public:
  TextStyle Style;

  const std::string& GetText() const { return text; }
  void SetText(std::string newText);

  // These two measure: the width on one line, and the height when wrapped in the rectangle, at full size.
  float PreferredWidth() const;
  float PreferredHeight() const;

  void Draw(Painter& painter, const Brush& brush) const override;

 private:
  std::string text;
};

}  // namespace engine

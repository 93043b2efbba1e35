// A text fitted to its box. Shaping is remembered, so asking again in every frame is cheap.
#pragma once

#include <memory>
#include <string_view>

#include "engine/render/TextLayout.h"
#include "engine/render/type/Typesetter.h"

namespace engine::type {

// Lines are equally high in every script, so that a change of language moves nothing. In ems.
constexpr float kLineHeight = 1.2f;
// From the top of a line, such that capitals and digits stand in its middle.
constexpr float kBaseline = 0.95f;

struct TextBlock {
  // A side of 0 is unbounded.
  static TextBlock Fit(std::string_view text, const TextStyle& style, Vec2 box);

  Vec2 Size() const;

  std::shared_ptr<const Paragraph> paragraph;
  float fontSize;
  float linePitch;  // in ems
};

}  // namespace engine::type

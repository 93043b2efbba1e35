// Shaped and wrapped text. It may hold <color=#RRGGBB[AA]>...</color>. Measuring needs no GL.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace engine {

enum class Align { Start, Center, End };  // left or top first

struct TextStyle {
  // The font's family; empty for the game's own.
  std::string font;
  float size = 14;
  bool bold = true;
  Color color;
  float outline = 0;
  Color outlineColor = Color::Hex(0x2d1b3d);
  Align horizontal = Align::Center, vertical = Align::Center;
  bool wrap = true;
  float lineSpacing = 1;
  // Above 0, the text shrinks as far as this size to fit its box.
  float minSize = 0;

  bool operator==(const TextStyle&) const = default;
};

struct TextMetrics {
  Vec2 size{0};
  // After shrinking.
  float fontSize = 0;
  int missingGlyphs = 0;
};

struct TextLayout {
  // A side of 0 is unbounded.
  static TextMetrics Measure(std::string_view text, const TextStyle& style, Vec2 box);
  // A tag such as "ja" or "zh-TW": it chooses regional letter forms and line breaking.
  static void SetLanguage(std::string_view tag);
};

}  // namespace engine

// Shapes text and breaks it into lines, with Pango. Everything is measured in ems, so one result serves
// every size. Needs no GL.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using cairo_t = struct _cairo;

namespace engine::type {

struct GlyphId {
  uint16_t font;
  uint16_t index;
};

struct Glyph {
  GlyphId id;
  float x, rise;                    // from the start of its line's baseline
  std::optional<glm::vec4> colour;  // inside a colour tag
};

struct Line {
  std::vector<Glyph> glyphs;
  float width = 0;
};

struct Paragraph {
  std::vector<Line> lines;
  float width = 0;
  int missingGlyphs = 0;
  bool breaksAWord = false;  // a word was too long for a line of its own
};

struct Face {
  std::string_view family;  // tried before the game's own; may be empty
  bool isBold;
  std::string_view language;  // such as "ja" or "zh-TW": it picks the regional forms of Chinese characters
};

// Finds and opens the game's fonts on a thread of its own, which the first text shaped would otherwise wait
// for; the first Typeset() then waits for that thread instead. For the start, before any text is shaped.
void WarmUp();

// Lines wrap at `width`, if there is one.
Paragraph Typeset(std::string_view markup, const Face& face, std::optional<float> width);

// The font that the glyph was found in, such as "Noto Sans CJK JP".
std::string FamilyOf(GlyphId glyph);

// Adds the glyph's contours to the path, one unit to the em and y down.
void TraceGlyph(cairo_t* canvas, GlyphId glyph);

}  // namespace engine::type

// Font settings that a language asks for.
#pragma once

#include <string>

#include "data/eLang.h"

// Only the weight shows: the game's fonts have no italics.
enum class eFontStyle { Normal, Bold, Italic, BoldAndItalic };

struct CharStyleSet {
  // A font family. When it is empty, or a size is 0, the text keeps its own.
  std::string Font;
  eFontStyle FontStyle = eFontStyle::Bold;
  int FontSize = 0;
  // Added to both sizes.
  int FontSizeAdj = 0;
  // The size from which a text that fits itself to its box starts to shrink.
  int ResizeTextMaxSize = 0;
  // Above 0, the bottom offset of the text's rectangle.
  float BottomSpace = 0;
};

struct LangFontStyle {
  eLang Language = eLang::EN;
  CharStyleSet StyleSet;
};

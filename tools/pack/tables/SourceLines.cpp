/*
 * Numbers the lines of a source before dropping any, so that a place still matches the file.
 */
#include "SourceLines.h"

#include "engine/text/Strings.h"

namespace pack {

std::vector<SourceLine> LinesOf(const Source& source) {
  std::vector<SourceLine> lines;
  int number = 0;
  for (const std::string_view line : engine::Split(source.text, '\n')) {
    ++number;
    const std::string text(engine::Trim(line));
    if (text.empty() || text.starts_with('#')) continue;
    // The indent is read from the untrimmed line; a tab is none.
    lines.push_back({fmt::format("{}:{}", source.name, number), text, line.starts_with(' ')});
  }
  return lines;
}

}  // namespace pack

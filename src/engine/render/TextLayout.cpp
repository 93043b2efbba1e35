#include "engine/render/TextLayout.h"

#include <fmt/format.h>

#include <unordered_map>
#include <utility>

#include "engine/render/type/TextBlock.h"

namespace engine {
namespace type {
namespace {

// Counters and damage numbers never stop bringing new texts. When the newer of two generations is full the
// older is dropped; a text that is still in use has moved on to the newer by then.
class ParagraphCache {
 public:
  std::shared_ptr<const Paragraph> Get(std::string_view text, const TextStyle& style,
                                       std::optional<float> width) {
    constexpr size_t kGeneration = 2048;

    key.clear();
    fmt::format_to(std::back_inserter(key), "{};{};{:d};{};{}", Language, style.font, style.bold,
                   width.value_or(-1), text);
    if (const auto found = newer.find(key); found != newer.end()) return found->second;

    const auto old = older.find(key);
    auto paragraph =
        old != older.end()
            ? old->second
            : std::make_shared<const Paragraph>(Typeset(text, {style.font, style.bold, Language}, width));
    if (newer.size() == kGeneration) older = std::exchange(newer, {});
    return newer[key] = paragraph;
  }

  std::string Language = "en";

 private:
  std::unordered_map<std::string, std::shared_ptr<const Paragraph>> newer, older;
  std::string key;
};

ParagraphCache& cache() {
  static ParagraphCache cache;
  return cache;
}

// A box that was sized from a measurement must hold that text, rounding or not.
bool fits(float length, float room) { return room <= 0 || length <= room * 1.0001f; }

}  // namespace

TextBlock TextBlock::Fit(std::string_view text, const TextStyle& style, Vec2 box) {
  // Most texts need no wrapping, and then one shaping serves every box and size.
  const auto unwrapped = cache().Get(text, style, std::nullopt);
  const auto at = [&](float size) {
    const bool wraps = style.wrap && !fits(unwrapped->width * size, box.x);
    return TextBlock{wraps ? cache().Get(text, style, box.x / size) : unwrapped, size,
                     kLineHeight * style.lineSpacing};
  };
  const auto isGood = [&](const TextBlock& block) {
    return fits(block.Size().x, box.x) && fits(block.Size().y, box.y) && !block.paragraph->breaksAWord;
  };

  TextBlock block = at(style.size);
  if (style.minSize <= 0 || style.minSize >= style.size || isGood(block)) return block;

  constexpr int kHalvings = 5;
  block = at(style.minSize);
  float tooLarge = style.size;
  for (int i = 0; i < kHalvings; ++i) {
    TextBlock trial = at((block.fontSize + tooLarge) / 2);
    if (isGood(trial)) {
      block = std::move(trial);
    } else {
      tooLarge = trial.fontSize;
    }
  }
  return block;
}

Vec2 TextBlock::Size() const {
  return Vec2(paragraph->width, kLineHeight + linePitch * (paragraph->lines.size() - 1)) * fontSize;
}

}  // namespace type

TextMetrics TextLayout::Measure(std::string_view text, const TextStyle& style, Vec2 box) {
  const auto block = type::TextBlock::Fit(text, style, box);
  return {block.Size(), block.fontSize, block.paragraph->missingGlyphs};
}

void TextLayout::SetLanguage(std::string_view tag) { type::cache().Language = tag; }

}  // namespace engine

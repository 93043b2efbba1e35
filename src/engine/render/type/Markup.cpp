/*
 * Splits a tagged text into plain text and a list of colour changes, placed by byte in the plain
 * text, where the typesetter looks up each glyph's colour.
 */
#include "engine/render/type/Markup.h"

#include <charconv>
#include <cstdint>

namespace engine::type {
namespace {

constexpr std::string_view kOpen = "<color=#", kClose = "</color>";

// Takes an opening tag off the front of the text, if one stands there.
std::optional<glm::vec4> takeOpeningTag(std::string_view& text) {
  if (!text.starts_with(kOpen)) return std::nullopt;
  const size_t end = text.find('>');
  const std::string_view digits = text.substr(kOpen.size(), end - kOpen.size());
  if (end == text.npos || (digits.size() != 6 && digits.size() != 8)) return std::nullopt;
  uint32_t rgba = 0;
  // Parsing must stop exactly at the bracket; otherwise the text is left untouched and the tag is
  // read as ordinary characters.
  if (std::from_chars(digits.data(), &text[end], rgba, 16).ptr != &text[end]) return std::nullopt;
  if (digits.size() == 6) rgba = rgba << 8 | 0xFF;
  text.remove_prefix(end + 1);
  return glm::vec4(rgba >> 24, rgba >> 16 & 0xFF, rgba >> 8 & 0xFF, rgba & 0xFF) / 255.0f;
}

}  // namespace

Markup::Markup(std::string_view source) {
  // The bottom entry stands for no colour and is never popped, so a stray closing tag stays text.
  std::vector<std::optional<glm::vec4>> open = {std::nullopt};
  while (!source.empty()) {
    if (const auto colour = takeOpeningTag(source)) {
      open.push_back(colour);
      changes.push_back({plain.size(), colour});
    } else if (open.size() > 1 && source.starts_with(kClose)) {
      source.remove_prefix(kClose.size());
      open.pop_back();
      changes.push_back({plain.size(), open.back()});
    } else {
      plain += source.front();
      source.remove_prefix(1);
    }
  }
}

std::optional<glm::vec4> Markup::ColourAt(size_t byte) const {
  std::optional<glm::vec4> colour;
  for (const Change& change : changes) {
    // Changes are in byte order and the last match wins, also among several at one byte.
    if (change.byte <= byte) colour = change.colour;
  }
  return colour;
}

}  // namespace engine::type

/*
 * Cuts, trims, replaces, measures and repairs UTF-8 text by looking at its bytes. Split and Trim
 * return views into the caller's buffer, which must outlive them, while Replace, ToLower and
 * MendUtf8 build new strings. The functions share no state.
 */
#include "engine/text/Strings.h"

namespace engine {

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1)) {
    pieces.push_back(text.substr(0, at));
  }
  // What follows the last separator, so an empty text still gives one empty piece.
  pieces.push_back(text);
  return pieces;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  size_t first = text.find_first_not_of(kSpace);
  if (first == text.npos) return text.substr(0, 0);
  return text.substr(first, text.find_last_not_of(kSpace) + 1 - first);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match at 0 for ever, so it leaves the text unchanged. What was put in is
  // not searched again.
  for (size_t at; !from.empty() && (at = text.find(from)) != text.npos;
       text.remove_prefix(at + from.size())) {
    result.append(text.substr(0, at)).append(to);
  }
  return result.append(text);
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return lower;
}

int Utf16Length(std::string_view text) {
  int units = 0;
  // A lead byte of four counts 2, for a surrogate pair; continuation bytes count 0 and the rest 1.
  for (unsigned char byte : text) units += byte >= 0xf0 ? 2 : (byte & 0xc0) != 0x80;
  return units;
}

std::string MendUtf8(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (size_t at = 0; at < bytes.size();) {
    const unsigned char lead = bytes[at];
    const size_t length = lead < 0x80   ? 1
                          : lead < 0xc2 ? 0
                          : lead < 0xe0 ? 2
                          : lead < 0xf0 ? 3
                          : lead < 0xf5 ? 4
                                        : 0;
    // The second byte's narrower range rules out overlong forms, surrogates and what lies past U+10FFFF.
    unsigned char low = lead == 0xe0 ? 0xa0 : lead == 0xf0 ? 0x90 : 0x80;
    unsigned char high = lead == 0xed ? 0x9f : lead == 0xf4 ? 0x8f : 0xbf;
    // Starts at 1, so that even a bad lead is stepped over. E2 82 41 stops at 2: one replacement
    // character, then 41 is read afresh.
    size_t sound = 1;
    for (; sound < length && at + sound < bytes.size(); ++sound, low = 0x80, high = 0xbf) {
      const unsigned char next = bytes[at + sound];
      if (next < low || next > high) break;
    }
    text += sound == length ? bytes.substr(at, length) : "\uFFFD";
    at += sound;
  }
  return text;
}

}  // namespace engine

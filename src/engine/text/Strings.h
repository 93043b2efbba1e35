// Small operations on UTF-8 text. None depends on the C locale.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Keeps empty pieces. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
// ASCII letters only.
std::string ToLower(std::string_view text);
int Utf16Length(std::string_view text);
// Puts the replacement character for each sequence that is not UTF-8.
std::string MendUtf8(std::string_view bytes);

// Nothing unless the whole text, white space aside, is one number that fits.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  Number value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace engine

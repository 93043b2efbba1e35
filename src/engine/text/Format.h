// Fills patterns that come from the localisation table: Format("{0} x {1:#,###.#}", name, amount).
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

struct FormatArgument {
  FormatArgument(std::integral auto whole) : value(static_cast<int64_t>(whole)) {}
  FormatArgument(std::floating_point auto real) : value(real) {}
  FormatArgument(const std::convertible_to<std::string_view> auto& text) : value(std::string_view(text)) {}

  std::variant<int64_t, float, double, std::string_view> value;
};

// A pattern is "D2", "F2" or "N0" (in either case), or made of 0 # , . with other characters around them.
// Halves round away from zero, and "#,###" prints nothing for 0. An empty pattern prints a float to 7 digits
// and a double to 15.
std::string FormatNumber(const FormatArgument& number, std::string_view pattern = "");

// One pass, so braces inside an argument stay. "{{" is a brace. A placeholder without an argument throws.
std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
  return FormatList(pattern, {FormatArgument(arguments)...});
}

}  // namespace engine

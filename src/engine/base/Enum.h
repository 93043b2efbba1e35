// Enumerations that can be listed, printed and parsed by name:
//
//   ENUM(eLang, KR, EN, Unknown = 14);
//   EnumName(eLang::EN) == "EN"
//
// Inside a class write NESTED_ENUM. Values must be plain decimal numbers.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#define ENUM(Name, ...)                  \
  enum class Name : int { __VA_ARGS__ }; \
  [[maybe_unused]] constexpr std::string_view EnumDeclaration(Name) { return #__VA_ARGS__; }

#define NESTED_ENUM(Name, ...)           \
  enum class Name : int { __VA_ARGS__ }; \
  friend constexpr std::string_view EnumDeclaration(Name) { return #__VA_ARGS__; }

namespace engine {

template <class E>
concept NamedEnum = requires(E value) { EnumDeclaration(value); };

namespace detail {

struct Enumerator {
  std::string_view name;
  int value;
};

std::vector<Enumerator> ParseEnumerators(std::string_view declaration);

template <NamedEnum E>
const std::vector<Enumerator>& Enumerators() {
  static const auto all = ParseEnumerators(EnumDeclaration(E{}));
  return all;
}

}  // namespace detail

// In the order of declaration.
template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const auto& each : detail::Enumerators<E>()) values.push_back(static_cast<E>(each.value));
  return values;
}

template <NamedEnum E>
bool IsDefined(E value) {
  for (const auto& each : detail::Enumerators<E>()) {
    if (each.value == static_cast<int>(value)) return true;
  }
  return false;
}

// A value without a name prints as its number.
template <NamedEnum E>
std::string EnumName(E value) {
  for (const auto& each : detail::Enumerators<E>()) {
    if (each.value == static_cast<int>(value)) return std::string(each.name);
  }
  return std::to_string(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  for (const auto& each : detail::Enumerators<E>()) {
    if (each.name == name) return static_cast<E>(each.value);
  }
  return std::nullopt;
}

}  // namespace engine

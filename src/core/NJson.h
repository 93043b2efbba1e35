// JSON from outside, which may be anything. Nothing here throws on bad input.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/base/Json.h"

struct NJsonObject {
  // An empty object unless the text is an object.
  static Json FromJson(const std::string& text);
};

struct NJson {
  static constexpr char kMalformed[] = "The answer is malformed";

  static std::string ToJson(const Json& value);
  // Discarded when malformed or nested beyond reason. Null members are dropped, so that they read as missing.
  static Json Parse(const std::string& text);

  template <class Record>
  static std::optional<Record> FromJson(const std::string& text) {
    Json value = Parse(text);
    if (value.is_discarded()) return std::nullopt;
    try {
      return nlohmann::json(value).get<Record>();
    } catch (const nlohmann::json::exception&) {
      return std::nullopt;
    }
  }
};

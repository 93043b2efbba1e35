/*
 * Parses text without throwing: malformed JSON, or nesting deeper than the limit, comes back as a
 * discarded value for callers to test.
 */
#include "engine/text/ParseJson.h"

#include <nlohmann/json.hpp>

namespace engine {

Json ParseJson(std::string_view text) {
  constexpr int kDeepest = 64;

  bool isShallow = true;
  auto watchDepth = [&](int depth, Json::parse_event_t, const Json&) {
    return isShallow = isShallow && depth <= kDeepest;
  };
  Json value = Json::parse(text, watchDepth, false);
  // The callback only prunes what is too deep, and the rest could pass for a whole document.
  return isShallow ? value : Json(Json::value_t::discarded);
}

}  // namespace engine

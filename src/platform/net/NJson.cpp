#include "platform/net/NJson.h"

Json NJsonObject::FromJson(const std::string& text) {
  Json value = NJson::Parse(text);
  return value.is_object() ? value : Json::object();
}

std::string NJson::ToJson(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json NJson::Parse(const std::string& text) {
  constexpr int kDeepest = 64;

  bool isShallow = true;
  auto keep = [&](int depth, Json::parse_event_t event, const Json& value) {
    isShallow = isShallow && depth <= kDeepest;
    return isShallow && !(event == Json::parse_event_t::value && value.is_null());
  };
  Json value = Json::parse(text, keep, false);
  return isShallow ? value : Json(Json::value_t::discarded);
}

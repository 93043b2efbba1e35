#include "platform/net/NJson.h"

namespace {

void dropNullMembers(Json& value) {
  if (!value.is_structured()) return;
  for (auto member = value.begin(); member != value.end();) {
    dropNullMembers(*member);
    member = value.is_object() && member->is_null() ? value.erase(member) : std::next(member);
  }
}

}  // namespace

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
  auto watchDepth = [&](int depth, Json::parse_event_t, const Json&) {
    return isShallow = isShallow && depth <= kDeepest;
  };
  Json value = Json::parse(text, watchDepth, false);
  if (!isShallow) return Json(Json::value_t::discarded);
  dropNullMembers(value);
  return value;
}

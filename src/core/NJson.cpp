/*
 * Parses text without throwing and strips null members at every depth, so readers need only handle
 * missing ones.
 */
#include "core/NJson.h"

#include "engine/text/ParseJson.h"

namespace {

void dropNullMembers(Json& value) {
  // Scalars and a discarded value pass through untouched.
  if (!value.is_structured()) return;
  for (auto member = value.begin(); member != value.end();) {
    dropNullMembers(*member);
    // Erasing yields the next iterator. Nulls in arrays stay, since removing them would shift the
    // later elements.
    member = value.is_object() && member->is_null() ? value.erase(member) : std::next(member);
  }
}

}  // namespace

Json NJsonObject::FromJson(const std::string& text) {
  Json value = NJson::Parse(text);
  return value.is_object() ? value : Json::object();
}

std::string NJson::ToJson(const Json& value) {
  // Invalid UTF-8 becomes replacement characters; the default handler would throw.
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json NJson::Parse(const std::string& text) {
  Json value = engine::ParseJson(text);
  dropNullMembers(value);
  return value;
}

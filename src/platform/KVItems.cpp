/*
 * Turns event parameters into JSON, choosing the form of each value by its type. ToText writes out
 * the same object that ToTrackDictionaryData builds.
 */
#include "platform/KVItems.h"

#include <nlohmann/json.hpp>

#include "core/NJson.h"
#include "engine/text/Strings.h"

namespace Nimbra {
namespace {

// The exact overloads catch the empty value, bool and float; int, int64_t, double and string fall
// to the generic one and pass unchanged.
struct ToTrackValue {
  Json operator()(std::monostate) const { return 1; }
  Json operator()(bool flag) const { return flag ? "true" : "false"; }
  // By way of its shortest text, so that 0.1f is sent as 0.1.
  Json operator()(float number) const {
    // Widened directly, 0.1f would become 0.10000000149. A text that does not parse is sent as 0.
    return engine::ParseNumber<double>(fmt::to_string(number)).value_or(0);
  }
  Json operator()(const auto& value) const { return value; }
};

}  // namespace

Json KVItemsExtension::ToTrackDictionaryData(const KVItems& items) {
  // Starts as an object, so that no items give {} and not null.
  Json data = Json::object();
  for (const auto& [key, value] : items) data[key] = std::visit(ToTrackValue(), value);
  return data;
}

std::string KVItemsExtension::ToText(const KVItems& items) {
  return NJson::ToJson(ToTrackDictionaryData(items));
}

}  // namespace Nimbra

/*
 * Keeps one settings tree for the whole program, parsed from the built-in defaults on first use.
 * Overrides are checked and merged into that tree in place, and every lookup goes through Get() to
 * the same tree. The defaults double as the schema: they fix which names exist and which JSON kind
 * each one takes.
 */
#include "engine/storage/Settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>

#include "engine/storage/Files.h"
#include "engine/text/ParseJson.h"

namespace engine {
namespace {

Json& current() {
  static Json settings = Json::parse(
#include "DefaultSettings.inc"
  );
  return settings;
}

void merge(Json& into, const Json& members) {
  if (!members.is_object()) throw std::runtime_error("the settings must be one JSON object");
  for (const auto& [name, value] : members.items()) {
    if (!into.contains(name)) throw std::runtime_error(fmt::format("there is no setting \"{}\"", name));
    Json& known = into[name];
    if (std::string_view(known.type_name()) != value.type_name()) {
      throw std::runtime_error(fmt::format("the setting \"{}\" must be a JSON {}", name, known.type_name()));
    }
    // type_name() says "number" for whole numbers and fractions alike, so 2.5 passes the test
    // above and is stopped here. The bound keeps get<int>() in Number() from narrowing.
    if (value.is_number() && !(value.is_number_integer() && std::abs(value.get<double>()) <= INT_MAX)) {
      throw std::runtime_error(
          fmt::format("the setting \"{}\" must be a whole number of ordinary size", name));
    }
    if (value.is_array() && !std::ranges::all_of(value, &Json::is_string)) {
      throw std::runtime_error(fmt::format("the setting \"{}\" must be a list of texts", name));
    }
    // An object with no members yet has no names to check against, so it takes the value whole.
    if (known.is_object() && !known.empty()) {
      merge(known, value);
    } else {
      known = value;
    }
  }
}

}  // namespace

void Settings::OverrideFromFile(const std::filesystem::path& path) {
  auto text = Files::Read(path);
  if (!text) throw std::runtime_error(fmt::format("cannot read the settings file {}", path.string()));
  Json members = ParseJson(*text);
  if (members.is_discarded()) throw std::runtime_error(fmt::format("{} is not valid JSON", path.string()));
  Override(members);
}

void Settings::Override(const Json& members) { merge(current(), members); }

// "keys/save" becomes the pointer "/keys/save". The reference leads into the shared tree, so a
// later Override() may change what it shows.
const Json& Settings::Get(const std::string& name) { return current().at(Json::json_pointer("/" + name)); }

bool Settings::Flag(const std::string& name) { return Get(name).get<bool>(); }

int Settings::Number(const std::string& name) { return Get(name).get<int>(); }

std::string Settings::Text(const std::string& name) { return Get(name).get<std::string>(); }

}  // namespace engine

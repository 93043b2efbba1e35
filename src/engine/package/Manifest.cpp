#include "engine/package/Manifest.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/crypto/Sha1.h"
#include "engine/text/Strings.h"

namespace engine {

bool Manifest::Entry::Matches(const std::optional<std::string>& bytes) const {
  return bytes && std::ssize(*bytes) == size && Sha1Hex(*bytes) == sha1;
}

std::optional<Manifest> Manifest::Parse(const std::string& text) {
  try {
    Manifest manifest;
    const auto json = nlohmann::json::parse(text);
    for (const auto& [name, entry] : json.at("files").items()) {
      if (!std::ranges::all_of(Split(name, '/'), IsPlainName) || name == kFileName) return std::nullopt;
      manifest.files[name] = {entry.at("sha1"), entry.at("size").get<uint32_t>()};
    }
    return manifest;
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

bool IsPlainName(std::string_view name) {
  return !name.empty() && name[0] != '.' &&
         ToLower(name).find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_-.") == std::string::npos;
}

}  // namespace engine

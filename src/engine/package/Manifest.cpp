/*
 * Turns a manifest's text into a map from names to hashes and sizes, giving up the whole text at
 * the first entry that breaks a rule. Matches then tests a file on disk against one entry.
 */
#include "engine/package/Manifest.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/crypto/Sha1.h"
#include "engine/text/ParseJson.h"
#include "engine/text/Strings.h"

namespace engine {

// A piece at a time, since a file may be large.
bool Manifest::Entry::Matches(const std::filesystem::path& file) const {
  std::error_code error;
  // The size is compared first, so a file of the wrong length is never read.
  if (!std::filesystem::is_regular_file(file, error) ||
      std::filesystem::file_size(file, error) != uint64_t(size))
    return false;
  std::ifstream bytes(file, std::ios::binary);
  Sha1 hash;
  std::vector<char> piece(1 << 16);
  // The last read falls short and fails, yet its bytes count: 70000 bytes come as 65536 and then
  // 4464.
  while (bytes.read(piece.data(), std::ssize(piece)) || bytes.gcount() > 0)
    hash.Add({piece.data(), size_t(bytes.gcount())});
  return !error && bytes.eof() && hash.Hex() == sha1;
}

std::optional<Manifest> Manifest::Parse(const std::string& text) {
  const Json json = ParseJson(text);
  if (!json.is_object() || !json.contains("files") || !json["files"].is_object()) return std::nullopt;
  Manifest manifest;
  for (const auto& [name, entry] : json["files"].items()) {
    // ".." fails because it begins with a dot. The manifest's own name is barred because
    // PackageUpdate writes that file itself, as the mark of a complete copy.
    if (!std::ranges::all_of(Split(name, '/'), IsPlainName) || name == kFileName) return std::nullopt;
    if (!entry.is_object() || !entry.contains("sha1") || !entry.contains("size")) return std::nullopt;
    const Json &sha1 = entry["sha1"], &size = entry["size"];
    if (!sha1.is_string() || !size.is_number_unsigned() || size.get<uint64_t>() > kLargestFile)
      return std::nullopt;
    manifest.files[name] = {sha1.get<std::string>(), size.get<int64_t>()};
  }
  return manifest;
}

bool IsPlainName(std::string_view name) {
  return !name.empty() && name[0] != '.' &&
         ToLower(name).find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_-.") == std::string::npos;
}

}  // namespace engine

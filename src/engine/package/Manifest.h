// The list of a package's files with their hashes, as the packer writes it and a host serves it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Manifest {
  static constexpr char kFileName[] = "manifest.json";
  // No file of a package is larger; a size beyond it marks the manifest as malformed.
  static constexpr int64_t kLargestFile = int64_t{1} << 30;

  struct Entry {
    std::string sha1;
    int64_t size = 0;

    // Whether the file holds exactly these bytes.
    bool Matches(const std::filesystem::path& file) const;
    bool operator==(const Entry&) const = default;
  };

  // Nothing when it is malformed, or when a name in it could lead out of the package's folder.
  static std::optional<Manifest> Parse(const std::string& text);

  std::map<std::string, Entry> files;
};

// Letters, digits, '_', '-' and '.', not beginning with a dot: safe as one step of a path or an address.
bool IsPlainName(std::string_view name);

}  // namespace engine

// Turns assets/ into the package that the game reads.
//
// manifest.json lists the package: {"version": hash of the list, "files": {path: {"sha1", "size"}}}.
#pragma once

#include <filesystem>

namespace pack {

struct Folders {
  std::filesystem::path assets;
  std::filesystem::path package;
  std::filesystem::path cache;  // empty: make everything afresh
};

// Writes only what changed and removes what is no longer made. When a source is bad it throws and leaves
// the package as it was.
void Pack(const Folders& folders);

}  // namespace pack

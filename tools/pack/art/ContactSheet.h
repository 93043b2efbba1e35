// One picture of many drawings, for judging them side by side.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace pack {

// Returns a PNG of every sprite and figure in the given files and folders, each fitted into `cell` pixels
// and captioned with its name and its size in world units.
std::string ContactSheet(const std::vector<std::filesystem::path>& art, int cell);

}  // namespace pack

// Reading, writing and hashing files. Everything here throws on failure.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

std::string ReadFile(const std::filesystem::path& file);
// Makes the folder if need be. Another process sees the old file or the new one, never half of it.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);
// Every file under the folder, sorted; none when there is no such folder. `extension` has its dot.
std::vector<std::filesystem::path> FilesUnder(const std::filesystem::path& folder,
                                              std::string_view extension = {});
// SHA-1 in lower-case hexadecimal.
std::string Hash(std::string_view bytes);

}  // namespace pack

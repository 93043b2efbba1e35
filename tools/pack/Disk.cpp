/*
 * Moves whole files between the disk and strings, and names contents by their hash. A write goes
 * to a draft first and is renamed into place once complete. Listings come sorted, so that the same
 * files give a caller the same result on each run.
 */
#include "Disk.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <random>
#include <stdexcept>

namespace pack {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
  std::string bytes(fs::file_size(file), '\0');
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
    throw std::runtime_error(fmt::format("cannot read {}", file.string()));
  }
  return bytes;
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  // The draft lies beside its target, so the rename stays within one file system, and the random
  // ending keeps two writers apart.
  const fs::path draft = fmt::format("{}.{:x}", file.string(), std::random_device()());
  // The flush brings out a full disk here, before the old file is replaced.
  if (!std::ofstream(draft, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush()) {
    std::error_code ignored;
    fs::remove(draft, ignored);
    throw std::runtime_error(fmt::format("cannot write {}", file.string()));
  }
  fs::rename(draft, file);
}

std::vector<fs::path> FilesUnder(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
      files.push_back(entry.path());
    }
  }
  std::ranges::sort(files);
  return files;
}

std::string Hash(std::string_view bytes) {
  std::array<unsigned char, SHA_DIGEST_LENGTH> digest;
  SHA1(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
  // Two digits a byte, so 10 becomes `0a` and the 20 bytes always give 40 characters.
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace pack

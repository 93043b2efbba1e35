/*
 * Builds the package folder from the assets folder. Each step returns its files in memory, and the
 * manifest is made from all of them. Not until every step has succeeded is the package touched:
 * outdated files go first, then new or changed ones are written. Steps may keep results in a
 * cache, which is trimmed at the end.
 */
#include "Packer.h"

#include <fmt/format.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "Disk.h"
#include "Step.h"
#include "art/Art.h"
#include "sounds/Sounds.h"
#include "tables/Tables.h"

namespace pack {
namespace {

namespace fs = std::filesystem;

constexpr char kManifest[] = "manifest.json";
constexpr std::chrono::days kCacheLife{7};

Files copySettings(const Context& context) {
  constexpr char kSettings[] = "settings.json";
  // Assets without settings are allowed, and the package then has none.
  if (!fs::exists(context.assets / kSettings)) return {};
  return {{kSettings, ReadFile(context.assets / kSettings)}};
}

constexpr Step kSteps[] = {
    {"settings", copySettings},
    {"art", PackArt},
    {"tables", PackTables},
    {"sounds", PackSounds},
};

// Without the step's code at hand there is no telling whether what is remembered still holds.
Context contextFor(const Step& step, const Folders& folders) {
  std::string code;
  // A step's name is also its source folder's name, so the two must be renamed together. Otherwise
  // no code is found and the step gets an empty cache path.
  for (const fs::path& file : FilesUnder(fs::path(PACKER_SOURCE_DIR) / step.name)) code += ReadFile(file);
  return {folders.assets, code.empty() ? fs::path() : folders.cache, Hash(code)};
}

std::string manifestOf(const Files& files) {
  auto list = nlohmann::json::object();
  for (const auto& [name, bytes] : files) list[name] = {{"sha1", Hash(bytes)}, {"size", bytes.size()}};
  // The version is the hash of the list, so it changes when a name, a hash or a size does.
  return nlohmann::json{{"version", Hash(list.dump())}, {"files", list}}.dump(1);
}

// The folder is named on a command line, so only what an earlier run put there may be removed.
void removeOutdated(const fs::path& package, const Files& files) {
  if (!fs::exists(package / kManifest)) return;
  // A damaged manifest is discarded without a throw, has no "files", and so nothing is removed.
  const auto old = nlohmann::json::parse(ReadFile(package / kManifest), nullptr, false);
  if (!old.contains("files")) return;
  for (const fs::path& file : FilesUnder(package)) {
    const std::string name = file.lexically_relative(package).generic_string();
    // If the old manifest lists a and b, the new files hold a, and the folder also has notes.txt,
    // then b alone goes.
    if (old.at("files").contains(name) && !files.contains(name)) fs::remove(file);
  }
}

void forgetUnused(const fs::path& cache) {
  const auto oldest = fs::file_time_type::clock::now() - kCacheLife;
  std::error_code ignored;  // another packer may be tidying too
  for (const auto& entry : fs::directory_iterator(cache, ignored)) {
    // Entries whose names are not as long as a hash, 40 characters, are left alone.
    const bool isOurs = entry.path().filename().string().size() == Hash("").size();
    if (isOurs && entry.last_write_time(ignored) < oldest) fs::remove(entry, ignored);
  }
}

}  // namespace

void Pack(const Folders& folders) {
  if (!fs::is_directory(folders.assets)) {
    throw std::runtime_error(fmt::format("{} is not a folder", folders.assets.string()));
  }
  Files files;
  for (const Step& step : kSteps) files.merge(step.run(contextFor(step, folders)));
  files.emplace(kManifest, manifestOf(files));

  // This reads the old manifest, so it must come before the loop that overwrites it.
  removeOutdated(folders.package, files);
  for (const auto& [name, bytes] : files) {
    const fs::path file = folders.package / name;
    // Files with the same bytes are not rewritten and keep their times.
    if (!fs::exists(file) || ReadFile(file) != bytes) WriteFile(file, bytes);
  }
  forgetUnused(folders.cache);
}

}  // namespace pack

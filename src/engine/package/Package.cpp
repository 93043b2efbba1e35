/*
 * Resolves names inside the package to files, preferring the overlay's copy and falling back to
 * the shipped one. Has and Read go through Locate, which settles the overlay for a top folder at
 * the first lookup there. ReadFrom ignores that choice and tries the folder it is given.
 */
#include "engine/package/Package.h"

#include <fmt/format.h>

#include <map>
#include <mutex>

#include "InstalledPackage.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

std::filesystem::path& overlay() {
  static std::filesystem::path folder;
  return folder;
}

std::filesystem::path findShipped() {
  // On Linux this link names the running program, so the working directory does not matter.
  auto home = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  for (const char* place : {"package", kInstalledPackage}) {
    if (Files::Exists(home / place)) return (home / place).lexically_normal();
  }
  throw std::runtime_error(fmt::format("the asset package is missing from {}", home.string()));
}

}  // namespace

std::filesystem::path Package::ShippedFolder() {
  // The search runs once; if it throws, the next call searches again.
  static const auto folder = findShipped();
  return folder;
}

bool Package::Has(const std::string& name) { return Files::Exists(Locate(name)); }

std::filesystem::path Package::Locate(const std::string& name) {
  // An index that was read early must go on matching the files that are read late. Files are read on other
  // threads too.
  static std::map<std::string, std::filesystem::path> overlayByFolder;
  static std::mutex guard;
  std::filesystem::path folder;
  {
    const std::lock_guard lock(guard);
    // "tables/Beast" is filed under "tables", and a name without a slash under itself. try_emplace
    // keeps the first value, even an empty one, so a later SetOverlay reaches only top folders not
    // yet looked up.
    folder = overlayByFolder.try_emplace(name.substr(0, name.find('/')), overlay()).first->second;
  }
  if (!folder.empty() && Files::Exists(folder / name)) return folder / name;
  return ShippedFolder() / name;
}

std::string Package::Read(const std::string& name) {
  auto bytes = Files::Read(Locate(name));
  if (!bytes) throw std::runtime_error(fmt::format("the asset package has no {}", name));
  return std::move(*bytes);
}

std::string Package::ReadFrom(const std::filesystem::path& folder, const std::string& name) {
  auto bytes = Files::Read(Files::Exists(folder / name) ? folder / name : ShippedFolder() / name);
  if (!bytes) throw std::runtime_error(fmt::format("the asset package has no {}", name));
  return std::move(*bytes);
}

void Package::SetOverlay(std::filesystem::path folder) { overlay() = std::move(folder); }

Event<std::string>& Package::OnDamaged() {
  static Event<std::string> event;
  return event;
}

}  // namespace engine

#include "engine/storage/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

int lockFile = -1;
int lastWriteError = 0;

fs::path& openFolder() {
  static fs::path folder;
  return folder;
}

bool writeAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t count = ::write(file, bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) return false;
    if (count > 0) bytes.remove_prefix(static_cast<size_t>(count));
  }
  return true;
}

bool writeNew(const fs::path& path, std::string_view bytes) {
  int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (file < 0) return false;
  bool written = writeAll(file, bytes) && (!Files::SyncsToDisk || ::fsync(file) == 0);
  return ::close(file) == 0 && written;
}

void syncFolder(const fs::path& folder) {
  int file = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (file < 0) return;
  ::fsync(file);
  ::close(file);
}

}  // namespace

fs::path Files::DefaultFolder() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "tumbrelix";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/tumbrelix";
}

void Files::Open(const fs::path& folder) {
  if (lockFile >= 0) ::close(lockFile);
  std::error_code error;
  fs::create_directories(folder, error);
  lockFile = ::open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (lockFile < 0 || ::access(folder.c_str(), W_OK) != 0) {
    const std::string reason = error ? error.message() : std::strerror(errno);
    throw std::runtime_error(fmt::format("cannot write to {}: {}", folder.string(), reason));
  }
  if (::flock(lockFile, LOCK_EX | LOCK_NB) != 0) {
    throw std::runtime_error(fmt::format("another Tumbrelix is already using {}", folder.string()));
  }
  openFolder() = fs::absolute(folder);
}

const fs::path& Files::Folder() {
  if (openFolder().empty()) throw std::logic_error("The persistent folder has not been opened");
  return openFolder();
}

bool Files::Exists(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

std::optional<std::string> Files::Read(const fs::path& path) {
  std::error_code ignored;
  std::ifstream file(path, std::ios::binary);
  if (!file || fs::is_directory(path, ignored)) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

bool Files::Write(const fs::path& path, std::string_view bytes) {
  std::error_code ignored;
  fs::create_directories(path.parent_path(), ignored);
  fs::path draft = path.string() + ".new";
  if (writeNew(draft, bytes) && ::rename(draft.c_str(), path.c_str()) == 0) {
    if (SyncsToDisk) syncFolder(path.parent_path());
    return true;
  }
  lastWriteError = errno;
  std::string reason = std::strerror(errno);
  Delete(draft);
  Log::Warning(fmt::format("Cannot write {}: {}", path.string(), reason));
  OnWriteFailed().Raise(path);
  return false;
}

void Files::Delete(const fs::path& path) {
  std::error_code ignored;
  fs::remove(path, ignored);
}

void Files::KeepDamaged(const fs::path& path) {
  if (!Exists(path)) return;
  auto bytes = Read(path);
  for (int number = 1;; ++number) {
    std::error_code error;
    fs::path copy = fmt::format("{}.damaged-{}", path.string(), number);
    if (fs::equivalent(path, copy, error) || (bytes && Read(copy) == bytes)) return;
    if (Exists(copy)) continue;
    Log::Warning(fmt::format("{} is damaged; keeping it as {}", path.string(), copy.filename().string()));
    // A second name needs neither room on the disk nor a file that can be read.
    if (!bytes || !Write(copy, *bytes)) fs::create_hard_link(path, copy, error);
    return;
  }
}

std::error_code Files::LastWriteError() { return {lastWriteError, std::generic_category()}; }

bool Files::IsDiskFull(std::error_code error) {
  return error == std::errc::no_space_on_device || error == std::errc::file_too_large ||
         error.value() == EDQUOT;
}

Event<fs::path>& Files::OnWriteFailed() {
  static Event<fs::path> event;
  return event;
}

TemporaryFolder::TemporaryFolder() {
  std::string name = (fs::temp_directory_path() / "tumbrelix-XXXXXX").string();
  if (!::mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
  path = name;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

}  // namespace engine

/*
 * Writes files by filling a draft called `.new` beside the target and renaming it over the target,
 * so that a reader finds the old contents or the new, not a mixture. `Write` does this in the
 * caller's thread, while `WriteInTurn` hands a job to the writer's thread, whose outcomes wait
 * until `ReportWrites` passes them on in the thread that calls it. Reading, testing and deleting
 * first wait for queued writes of the same path. `Open` locks the folder, and `Release` unlocks it
 * once the queue is empty.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// What the game makes is for the player alone, whatever the umask.
constexpr mode_t kFileMode = 0600, kFolderMode = 0700;

// The folder's lock lasts as long as this descriptor is open; -1 means that none is held.
int lockFile = -1;
// Set by each reported failure. A later success does not clear it.
int lastWriteError = 0;

// Empty while no folder is open. The writer's thread reads it too through `makeFolders`, so it may
// change only when no job is waiting or running.
fs::path& openFolder() {
  static fs::path folder;
  return folder;
}

bool writeAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t count = ::write(file, bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) return false;
    // A write may take only a part: of 10 bytes it may accept 4, and the next round offers the
    // other 6. An interrupted call is simply repeated.
    if (count > 0) bytes.remove_prefix(static_cast<size_t>(count));
  }
  return true;
}

// The draft is always a file of our own, made now: whatever had its name, a link planted to some other file
// included, is taken away first, and if anything takes the name again in the meantime the write fails.
int createDraft(const fs::path& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return -1;
  const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kFileMode);
  // The umask can take bits away from the mode given to `open`, so the mode is set once more.
  if (file >= 0) ::fchmod(file, kFileMode);
  return file;
}

// One step of a folder: there already, or made now for the player alone. A link is followed only where
// `follows`.
bool makeStep(const fs::path& folder, bool follows) {
  struct stat status{};
  // The second round is for a folder that someone else makes between the look and the `mkdir`:
  // EEXIST leads to another look, which judges what is there now.
  for (int attempt = 0; attempt < 2; ++attempt) {
    if ((follows ? ::stat(folder.c_str(), &status) : ::lstat(folder.c_str(), &status)) == 0) {
      if (S_ISDIR(status.st_mode)) return true;
      // The look itself succeeded and left no error, but callers report errno, so it is set by
      // hand.
      errno = S_ISLNK(status.st_mode) ? ELOOP : ENOTDIR;
      return false;
    }
    if (errno != ENOENT) return false;
    if (::mkdir(folder.c_str(), kFolderMode) == 0) return ::chmod(folder.c_str(), kFolderMode) == 0;
    if (errno != EEXIST) return false;
  }
  return false;
}

fs::path normalAbsolute(const fs::path& path) {
  fs::path normal = fs::absolute(path).lexically_normal();
  // "/games/saves/" has an empty last part, and its parent path is "/games/saves". Both spellings
  // thus compare equal.
  return normal.has_filename() ? normal : normal.parent_path();
}

// Makes what is missing of a folder. The folder that the player chose may be a link, and so may any folder
// above it; inside it nothing is followed, since what is there may have been planted.
bool makeFolders(const fs::path& folder) {
  const fs::path& root = openFolder();
  const fs::path wanted = normalAbsolute(folder);
  // With the root "/a/b", "/a/b/c/d" gives "c/d", and only those two steps are checked, without
  // following links. "/a/x" gives "../x", which is outside, so it is walked from "/" and links are
  // followed. The root itself gives ".", which leaves nothing to make.
  const fs::path inside = root.empty() ? fs::path() : wanted.lexically_relative(root);
  const bool isInside = !root.empty() && !inside.empty() && *inside.begin() != "..";
  fs::path made = isInside ? root : fs::path();
  for (const auto& step : isInside ? inside : wanted) {
    if (step.empty() || step == ".") continue;
    made /= step;
    if (made != made.root_path() && !makeStep(made, !isInside)) return false;
  }
  return true;
}

bool writeNew(const fs::path& path, std::string_view bytes) {
  int file = createDraft(path);
  if (file < 0) return false;
  // Synced before the rename, so that the final name does not reach the disk ahead of the
  // contents. Closing comes next even after a failure, and may itself report a late write error.
  bool written = writeAll(file, bytes) && (!Files::SyncsToDisk || ::fsync(file) == 0);
  return ::close(file) == 0 && written;
}

// A rename changes the folder, not the file, so the folder needs its own sync to keep the new name
// through a power cut. Failure is ignored, as the file is already in place.
void syncFolder(const fs::path& folder) {
  int file = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (file < 0) return;
  ::fsync(file);
  ::close(file);
}

void removeFile(const fs::path& path) {
  std::error_code ignored;
  fs::remove(path, ignored);
}

// errno when it fails.
int writeWhole(const fs::path& path, std::string_view bytes) {
  // In the same folder as the target, because a rename replaces a file in one step only within one
  // file system.
  fs::path draft = path.string() + ".new";
  if (makeFolders(path.parent_path()) && writeNew(draft, bytes) &&
      ::rename(draft.c_str(), path.c_str()) == 0) {
    if (Files::SyncsToDisk) syncFolder(path.parent_path());
    return 0;
  }
  // Taken before the draft is removed, which may change errno. Zero would mean success to the
  // caller, so EIO stands in for it.
  const int error = errno ? errno : EIO;
  removeFile(draft);
  return error;
}

void reportFailure(const fs::path& path, int error) {
  lastWriteError = error;
  Log::Warning(fmt::format("Cannot write {}: {}", path.string(), std::strerror(error)));
  Files::OnWriteFailed().Raise(path);
}

// The storage's own thread, which writes the files handed to it one after another, in the order they came.
class Writer {
 public:
  struct Outcome {
    fs::path path;
    int error = 0;
    std::function<void(bool)> answer;
  };

  // What is being written is written before the game ends.
  ~Writer() {
    {
      std::lock_guard lock(mutex);
      isEnding = true;
    }
    wake.notify_all();
    if (thread.joinable()) thread.join();
  }

  void Add(const fs::path& path, std::string bytes, std::function<void(bool)> answer, Files::Writing write) {
    std::lock_guard lock(mutex);
    queue.push_back({path, normalAbsolute(path), std::move(bytes), std::move(write), std::move(answer)});
    // The thread starts with the first job, so a game that queues nothing never has one.
    if (!thread.joinable()) thread = std::thread(&Writer::run, this);
    wake.notify_all();
  }

  // However the path is spelt.
  void WaitFor(const fs::path& path) {
    const fs::path wanted = normalAbsolute(path);
    std::unique_lock lock(mutex);
    // A job leaves the queue before it is written, so both the queue and `writing` must be looked
    // at. They change under one lock, which leaves no moment when a job is in neither.
    ended.wait(lock, [&] {
      return writing != wanted &&
             std::ranges::none_of(queue, [&](const Job& job) { return job.normalPath == wanted; });
    });
  }

  void WaitForAll() {
    std::unique_lock lock(mutex);
    ended.wait(lock, [&] { return queue.empty() && writing.empty(); });
  }

  std::vector<Outcome> TakeOutcomes() {
    std::lock_guard lock(mutex);
    // Handed over whole, so that answers run without the lock and may queue further writes.
    return std::exchange(outcomes, {});
  }

 private:
  struct Job {
    fs::path path, normalPath;
    std::string bytes;
    Files::Writing write;
    std::function<void(bool)> answer;
  };

  void run() {
    std::unique_lock lock(mutex);
    for (;;) {
      wake.wait(lock, [&] { return isEnding || !queue.empty(); });
      // Ending alone does not stop the loop: with three jobs left, all three are still written.
      if (queue.empty()) return;
      Job job = std::move(queue.front());
      queue.pop_front();
      writing = job.normalPath;
      // Unlocked during the slow part, so that the game can go on adding jobs.
      lock.unlock();
      const int error = writeCatching(job);
      lock.lock();
      writing.clear();
      // Stored before any waiter can see the job as ended. `WaitForWrites` relies on this to
      // report every job it waited for.
      outcomes.push_back({std::move(job.path), error, std::move(job.answer)});
      ended.notify_all();
    }
  }

  // A write that throws fails, rather than ending the game.
  static int writeCatching(const Job& job) {
    try {
      return job.write ? job.write(job.path, job.bytes).value() : writeWhole(job.path, job.bytes);
    } catch (const std::exception&) {
      return EIO;
    }
  }

  std::mutex mutex;
  std::condition_variable wake, ended;
  std::deque<Job> queue;
  fs::path writing;
  std::vector<Outcome> outcomes;
  bool isEnding = false;
  std::thread thread;
};

Writer& writer() {
  // What the writer's thread reads outlives it.
  openFolder();
  // Statics are destroyed in reverse order, so the writer joins its thread while the folder's path
  // still exists.
  static Writer only;
  return only;
}

}  // namespace

// As the base-directory rules have it, a folder given as a relative path is ignored: it would depend on where
// the game was started.
fs::path Files::DefaultFolder() {
  const auto absolute = [](const char* text) {
    return text && text[0] == '/' ? std::optional(fs::path(text)) : std::nullopt;
  };
  // With "/data" the result is "/data/tumbrelix". With "data", or nothing, the home decides.
  if (auto data = absolute(std::getenv("XDG_DATA_HOME"))) return *data / "tumbrelix";
  auto home = absolute(std::getenv("HOME"));
  if (!home) {
    passwd entry{}, *found = nullptr;
    char buffer[4096];
    if (::getpwuid_r(::getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found) {
      // `pw_dir` points into `buffer`, so the path must copy it before this block ends.
      home = absolute(found->pw_dir);
    }
  }
  if (!home) {
    throw std::runtime_error(
        "cannot find a folder for saves, since there is no home; name one with --data-dir");
  }
  return *home / ".local/share/tumbrelix";
}

void Files::Open(const fs::path& folder) {
  // Comes first for two reasons: with no folder open, links on the way to the new one are
  // followed, and opening the same folder again does not run into our own lock.
  Release();
  if (!makeFolders(folder) || ::access(folder.c_str(), W_OK) != 0) {
    throw std::runtime_error(fmt::format("cannot write to {}: {}", folder.string(), std::strerror(errno)));
  }
  const fs::path lock = folder / "lock";
  lockFile = ::open(lock.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kFileMode);
  if (lockFile < 0) {
    throw std::runtime_error(fmt::format("cannot use {}: {}", lock.string(),
                                         errno == ELOOP ? "it is a link" : std::strerror(errno)));
  }
  ::fchmod(lockFile, kFileMode);
  // Fails at once instead of waiting. The system drops the lock when the process ends, even by a
  // crash, so a lock file left behind keeps nobody out.
  if (::flock(lockFile, LOCK_EX | LOCK_NB) != 0) {
    throw std::runtime_error(fmt::format("another Tumbrelix is already using {}", folder.string()));
  }
  openFolder() = normalAbsolute(folder);
}

void Files::Release() {
  // The lock is given up only after the last write, so that another process cannot start in the
  // folder while ours is still writing.
  WaitForWrites();
  if (lockFile >= 0) ::close(std::exchange(lockFile, -1));
  openFolder().clear();
}

const fs::path& Files::Folder() {
  if (openFolder().empty()) throw std::logic_error("The persistent folder has not been opened");
  return openFolder();
}

bool Files::MakeFolder(const fs::path& folder) { return makeFolders(folder); }

bool Files::Exists(const fs::path& path) {
  writer().WaitFor(path);
  std::error_code ignored;
  return fs::exists(path, ignored);
}

// Only a plain file: a pipe or a device put in a file's place would never end.
std::optional<std::string> Files::Read(const fs::path& path) {
  writer().WaitFor(path);
  // Without O_NONBLOCK, opening a pipe that nobody writes to would hang before its type could be
  // checked.
  int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (file < 0) return std::nullopt;
  struct stat status{};
  std::optional<std::string> bytes;
  if (::fstat(file, &status) == 0 && S_ISREG(status.st_mode)) {
    bytes.emplace();
    // The size is only a hint, since the loop reads until the end. An error drops what was read,
    // so a caller gets the whole file or nothing; an empty file gives an empty string.
    bytes->reserve(static_cast<size_t>(status.st_size));
    char buffer[1 << 16];
    for (ssize_t count; (count = ::read(file, buffer, sizeof buffer)) != 0;) {
      if (count > 0) {
        bytes->append(buffer, static_cast<size_t>(count));
      } else if (errno != EINTR) {
        bytes.reset();
        break;
      }
    }
  }
  ::close(file);
  return bytes;
}

bool Files::Write(const fs::path& path, std::string_view bytes) {
  // Waits for every queued job and not just those of this path, so that writes land in the order
  // they were asked for.
  writer().WaitForAll();
  const int error = writeWhole(path, bytes);
  if (error != 0) reportFailure(path, error);
  return error == 0;
}

void Files::Delete(const fs::path& path) {
  writer().WaitFor(path);
  removeFile(path);
}

void Files::WriteInTurn(const fs::path& path, std::string bytes, std::function<void(bool)> answer,
                        Writing write) {
  writer().Add(path, std::move(bytes), std::move(answer), std::move(write));
}

// Waits for nothing and reports nothing, which suits a `Writing` run by the writer's thread.
// `Write` would wait there for the very job that calls it, and so would `Read` on that job's path.
std::error_code Files::WriteQuietly(const fs::path& path, std::string_view bytes) {
  return {writeWhole(path, bytes), std::generic_category()};
}

void Files::ReportWrites() {
  for (auto& outcome : writer().TakeOutcomes()) {
    if (outcome.error != 0) reportFailure(outcome.path, outcome.error);
    if (outcome.answer) outcome.answer(outcome.error == 0);
  }
}

void Files::WaitForWrites() {
  writer().WaitForAll();
  ReportWrites();
}

void Files::KeepDamaged(const fs::path& path) {
  if (!Exists(path)) return;
  auto bytes = Read(path);
  for (int number = 1;; ++number) {
    std::error_code error;
    fs::path copy = fmt::format("{}.damaged-{}", path.string(), number);
    // Damage already kept is not kept twice, be it as a second name of the same file or as equal
    // bytes. If "save.damaged-1" holds something else, "save.damaged-2" is tried next.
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
  // A file size limit or a used-up quota counts as a full disk too.
  return error == std::errc::no_space_on_device || error == std::errc::file_too_large ||
         error.value() == EDQUOT;
}

Event<fs::path>& Files::OnWriteFailed() {
  static Event<fs::path> event;
  return event;
}

NewFile::NewFile(fs::path path) : path(std::move(path)), draft(this->path.string() + ".new") {
  // `this->path`, since the parameter has been moved from. A queued write of the same path uses
  // the same draft name, so it must end first.
  writer().WaitFor(this->path);
  if (makeFolders(this->path.parent_path())) file = createDraft(draft);
}

NewFile::~NewFile() {
  if (file >= 0) ::close(file);
  if (!isCommitted) Files::Delete(draft);
}

bool NewFile::Append(std::string_view bytes) {
  // One failed write closes the draft for good: later calls and `Commit` return false, so a file
  // with a piece missing never replaces the target.
  if (file >= 0 && !writeAll(file, bytes)) ::close(std::exchange(file, -1));
  return file >= 0;
}

bool NewFile::Commit() {
  if (file < 0) return false;
  const bool isSynced = !Files::SyncsToDisk || ::fsync(file) == 0;
  // `close` stands first so that it runs even when the sync failed. With the descriptor now -1,
  // neither a second `Commit` nor the destructor closes it again.
  const bool isWhole = ::close(std::exchange(file, -1)) == 0 && isSynced;
  isCommitted = isWhole && ::rename(draft.c_str(), path.c_str()) == 0;
  if (isCommitted && Files::SyncsToDisk) syncFolder(path.parent_path());
  return isCommitted;
}

TemporaryFolder::TemporaryFolder() {
  std::string name = (fs::temp_directory_path() / "tumbrelix-XXXXXX").string();
  // Replaces the X's in `name` itself, which then holds the real path.
  if (!::mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
  path = name;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

}  // namespace engine

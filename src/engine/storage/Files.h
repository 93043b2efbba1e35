// Whole files, and the persistent folder in which the game keeps its own.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Action.h"

namespace engine {

struct Files {
  // $XDG_DATA_HOME/tumbrelix, or ~/.local/share/tumbrelix. Throws, with a line fit for the player, when there
  // is no absolute folder to be found.
  static std::filesystem::path DefaultFolder();
  // Makes and claims the persistent folder. Throws, with a line fit for the player, when it cannot be made or
  // written or another process has it.
  static void Open(const std::filesystem::path& folder);
  static const std::filesystem::path& Folder();
  // Lets go of the folder, so that another start may claim it.
  static void Release();

  // Makes a folder and whatever is missing above it, for the player alone. Inside the persistent folder no
  // link is followed. False, with errno, when it cannot be done.
  static bool MakeFolder(const std::filesystem::path& folder);
  // Reading, asking after and deleting a file first wait for what is being written to it in turn.
  static bool Exists(const std::filesystem::path& path);
  // Nothing when the file is missing or unreadable.
  static std::optional<std::string> Read(const std::filesystem::path& path);
  // Writes, syncs, renames, once every file handed over to be written in turn is written. A failure leaves
  // the old file whole, is logged as a warning, raises OnWriteFailed and returns false. Missing folders are
  // made, as MakeFolder makes them.
  static bool Write(const std::filesystem::path& path, std::string_view bytes);
  static void Delete(const std::filesystem::path& path);

  // How a file handed over is written, on the storage's own thread: the error, if it failed.
  using Writing = std::function<std::error_code(const std::filesystem::path&, std::string_view)>;
  // Hands a whole file to the storage's own thread, which writes it as Write does, or by `write` where given,
  // after every file handed over before it: the caller does not wait for the disk. Each is written, none
  // skipped for a newer one, since the store's generations follow its writes. The outcome is told on the main
  // thread by the next ReportWrites or WaitForWrites: a failure as Write tells it, then `answer` is called.
  static void WriteInTurn(const std::filesystem::path& path, std::string bytes,
                          std::function<void(bool)> answer = {}, Writing write = {});
  // Writes as Write does, telling nobody of a failure; fit for the storage's own thread.
  static std::error_code WriteQuietly(const std::filesystem::path& path, std::string_view bytes);
  // Tells of the writes in turn that have ended. Once a frame, on the main thread.
  static void ReportWrites();
  // Waits until every file handed over is written, then tells of them. On the main thread.
  static void WaitForWrites();
  // Keeps a copy of a damaged file beside it, under a name that no earlier copy has.
  static void KeepDamaged(const std::filesystem::path& path);

  // Carries the file that could not be written.
  static Event<std::filesystem::path>& OnWriteFailed();
  // Why the last write that failed did.
  static std::error_code LastWriteError();
  // Whether an error says that there is no room, rather than no right to write.
  static bool IsDiskFull(std::error_code error);
  // Throw-away folders can do without waiting for the disk.
  static inline std::atomic<bool> SyncsToDisk = true;
};

// A file written a piece at a time, as Files::Write writes a whole one: it takes the place of the old one
// only when committed, and is dropped when it is not.
class NewFile {
 public:
  explicit NewFile(std::filesystem::path path);
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;
  ~NewFile();

  // False once anything has failed.
  bool Append(std::string_view bytes);
  bool Commit();

 private:
  std::filesystem::path path, draft;
  int file = -1;
  bool isCommitted = false;
};

// A fresh folder that is removed with this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return path; }

 private:
  std::filesystem::path path;
};

}  // namespace engine

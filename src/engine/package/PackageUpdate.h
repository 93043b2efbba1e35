// Brings one version of the package down from a host. Only files that differ from the shipped ones are
// fetched; each goes to disk as it arrives, is checked against the manifest and kept in the persistent
// folder.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>

#include "engine/package/Manifest.h"
#include "engine/routine/Routine.h"

namespace engine {

class PackageUpdate {
 public:
  struct Limits {
    int downloads, retries, timeOut;
  };
  // Empty when the copy in that folder is sound, else why not: a line fit for the player.
  using Check = std::function<std::string(const std::filesystem::path& folder)>;

  // `version` must be a plain name.
  PackageUpdate(std::string hostFolder, std::string version);

  // Lays the kept copy of that version over the shipped package. False, changing nothing, unless it is whole.
  static bool Mount(const std::string& version);
  // The same, when the copy also passes the check. One that fails it is thrown away and remembered, as
  // CheckAndMount does.
  static bool Mount(const std::string& version, const Check& check);
  static void ForgetAllBut(const std::string& version);

  Routine FetchManifest(std::string name, int timeOut);
  // Whether the manifest fetched is the very one whose package a check refused before.
  bool WasRefused() const;
  // Reports the bytes done and the bytes in all, at least whenever a file is whole or 16 KiB have come.
  Routine Download(Limits limits, std::function<void(int64_t, int64_t)> progress);
  // After a download: runs the check on the kept copy. One that fails is thrown away and remembered, so that
  // it is neither mounted nor fetched again; one that passes is mounted.
  bool CheckAndMount(const Check& check);

  // Why the last step failed; empty when it succeeded.
  std::string Error;

 private:
  Routine downloadQueued(Limits limits, std::function<void(int64_t, bool)> arriving);

  std::string hostFolder, version, manifestText;
  Manifest manifest;
  std::deque<std::string> queue;
};

}  // namespace engine

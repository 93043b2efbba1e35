// Brings one version of the package down from a host. Only files that differ from the shipped ones are
// fetched; each is checked against the manifest and kept in the persistent folder.
#pragma once

#include <deque>
#include <filesystem>

#include "engine/package/Manifest.h"
#include "engine/routine/Routine.h"

namespace engine {

class PackageUpdate {
 public:
  struct Limits {
    int downloads, retries, timeOut;
  };

  // `version` must be a plain name.
  PackageUpdate(std::string hostFolder, std::string version);

  // Lays the kept copy of that version over the shipped package. False, changing nothing, unless it is whole.
  static bool Mount(const std::string& version);
  static void ForgetAllBut(const std::string& version);

  Routine FetchManifest(std::string name, int timeOut);
  // Reports the bytes done and the bytes in all.
  Routine Download(Limits limits, std::function<void(int64_t, int64_t)> progress);

  // Why the last step failed; empty when it succeeded.
  std::string Error;

 private:
  Routine downloadQueued(Limits limits, std::function<void(int64_t)> arrived);

  std::string hostFolder, version, manifestText;
  Manifest manifest;
  std::deque<std::string> queue;
};

}  // namespace engine

// Brings the asset package up to date at start-up. The application waits for it before it asks for any asset.
// Whatever goes wrong, the game goes on with the last complete download or the package it was shipped with.
//
// Under the setting "addresses/remoteConfig" a host serves, in Games/vekt/android/:
//   versionData3                          {"version": FOLDER, "resVersion": VERSION}
//   FOLDER/AllAssets.version              any text
//   FOLDER/AllAssets_VERSION.json         the packer's manifest.json
//   FOLDER/...                            the files that it lists
#pragma once

#include <chrono>
#include <optional>

#include "core/ManagedSingleton.h"

namespace KestruneTools {

class ResLoader : public ManagedSingleton<ResLoader> {
 public:
  struct VersionData {
    std::string version, resVersion;
  };

  // For the loading bar: 0 to 1.
  float process = 0;
  bool loadAllAssetsDone = false;

  // Call before the first scene is built, so that its art comes from the last download too.
  static void MountLocalVersion();

  static std::optional<std::string> GetLocalVersion();
  static void SaveLocalVersion(const std::string& version);

  void OnStart() override { StartRoutine(run()); }

 private:
  using SteadyClock = std::chrono::steady_clock;

  engine::Routine run();
  engine::Routine bringUpToDate();
  // The host is waited for only while it moves things forward, on the machine's own clock.
  void progressed();
  engine::Routine InitializePackage();
  engine::Routine UpdatePackageVersion();
  engine::Routine UpdatePackageManifest();
  void LoadAllAssets();
  void OnDownloadProgressUpdateFunction(int64_t currentBytes, int64_t totalBytes);

  VersionData versionData;
  // Empty when the host did not name a usable one.
  std::string hostFolder;
  SteadyClock::time_point lastProgress;
};

}  // namespace KestruneTools

// Which build this is.
#pragma once

#include <string>

struct BuildInfo {
  static inline bool IsLoaded = false;
  static inline std::string DisplayVersion;
  // Also the least version that a save is stamped with.
  static inline int BundleVersion = -1;
  static inline int PatchCount = 0;

  // Reads the resource "BuildInfo", if there is one. Throws when it is malformed.
  static void Initiaize();
};

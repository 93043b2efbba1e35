// Which build this is.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

struct BuildInfo {
  static inline bool IsLoaded = false;
  static inline std::string DisplayVersion;
  // Also the least version that a save is stamped with.
  static inline int BundleVersion = -1;
  static inline int PatchCount = 0;

  // Reads the resource "BuildInfo", if there is one. Throws when it is malformed.
  static void Initiaize();
};

// Shows the version.
class BuildNumberInfo : public engine::Component {
 public:
  Ref<engine::Text> BuildVersionText;

  void OnCreated() override;
};

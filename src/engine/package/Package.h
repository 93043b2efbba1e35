// The files that the packer made: atlases, sounds and tables.
#pragma once

#include <filesystem>
#include <string>

#include "engine/base/Action.h"

namespace engine {

struct Package {
  // The copy that came with the program: beside it, or where an install puts it (../share/tumbrelix, or
  // ../share/games/tumbrelix from /usr/games). Throws, with a line fit for the player, when there is none.
  static std::filesystem::path ShippedFolder();

  // Names are paths inside the package, such as "tables/Beast".
  static bool Has(const std::string& name);
  static std::filesystem::path Locate(const std::string& name);
  // Throws when the file is missing.
  static std::string Read(const std::string& name);
  // The same, as if `folder` were the folder of downloads.
  static std::string ReadFrom(const std::filesystem::path& folder, const std::string& name);

  // From now on a file in this folder of downloads takes the place of the shipped one. A folder of the
  // package that has been read from already stays as it was until the next start.
  static void SetOverlay(std::filesystem::path folder);

  // Carries a line fit for the player when a file is found damaged while the game runs.
  static Event<std::string>& OnDamaged();
};

}  // namespace engine

// How this copy of the game is set up. The defaults are assets/settings.json, built into the program.
#pragma once

#include <filesystem>
#include <string>

#include "engine/base/Json.h"

namespace engine {

struct Settings {
  // Replaces single members, also inside nested objects. Throws, with a line fit for the player, when the
  // file is unreadable or malformed, or a member is unknown or of the wrong kind.
  static void OverrideFromFile(const std::filesystem::path& path);
  static void Override(const Json& members);

  // A name may lead into an object: "keys/save". An unknown one throws.
  static const Json& Get(const std::string& name);
  static bool Flag(const std::string& name);
  static int Number(const std::string& name);
  static std::string Text(const std::string& name);
};

}  // namespace engine

// How the game comes up and goes down, with a window or without.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace desktop {

struct LaunchOptions {
  // Empty for the player's usual folder.
  std::filesystem::path dataDir;
  std::filesystem::path settings;
  // A plain save that takes the place of the stored one. It need only hold what differs from a new player's:
  // objects are merged, lists replaced, and null takes a member out.
  std::filesystem::path save;
  // None for other luck on every run.
  std::optional<int64_t> seed;
  std::string scene = "App";
  bool verbose = false;
};

// Checks the package and the settings, and opens the folder and the store. Throws with a line fit for the
// player.
void Prepare(const LaunchOptions& options);
// Loads the first scene.
void Start(const LaunchOptions& options);
// Sends the game to the background, where it saves.
void Stop();

}  // namespace desktop

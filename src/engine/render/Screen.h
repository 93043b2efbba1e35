// Draws what the live cameras see.
#pragma once

#include <filesystem>

namespace engine {

struct Screen {
  // Draws this frame without a window and writes it as a PNG. Throws when there is no GL or the file fails.
  static void SaveScreenshot(const std::filesystem::path& file, int width = 540, int height = 960);
};

}  // namespace engine

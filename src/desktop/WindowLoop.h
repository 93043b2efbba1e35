// Plays the game in a window, at the frame rate it asks for, until it quits or the window is closed.
#pragma once

#include <filesystem>

namespace engine {
class Window;
}

namespace desktop {

// With a log file, writes what scripts/bench-window measures into it.
void RunWindowLoop(engine::Window& window, const std::filesystem::path& framesLog = {});

}  // namespace desktop

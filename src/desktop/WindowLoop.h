// Plays the game in a window, at the frame rate it asks for, until it quits or the window is closed.
#pragma once

namespace engine {
class Window;
}

namespace desktop {

void RunWindowLoop(engine::Window& window);

}  // namespace desktop

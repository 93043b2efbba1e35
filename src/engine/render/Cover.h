// Whether other windows wholly cover the game's, where the window system tells: X11 does, when no compositor
// keeps every window whole off the screen. Elsewhere the window is taken as seen.
#pragma once

#include <optional>

struct SDL_Window;
union SDL_Event;

namespace engine::cover {

// Asks to be told, from now on, when the window becomes wholly covered and when it stops being.
void Watch(SDL_Window* window);
// For an event of the window system's own: whether the window is now wholly covered, if that is what it says.
std::optional<bool> IsCovered(const SDL_Event& event);

}  // namespace engine::cover

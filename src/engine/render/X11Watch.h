// What the window hears of the X display behind SDL's back. Left to Xlib, an error from the server, such as
// a window destroyed from outside, or a display that goes away, ends the process at once, before the game
// can save.
#pragma once

namespace engine::x11 {

// At the first error the window counts as lost: `lastWords` runs, and the process ends with status 0, as it
// does when the player closes the window. When the display goes away `lastWords` runs, and then the process
// ends with status 1, since Xlib cannot go on without it.
void Watch(void (*lastWords)());

}  // namespace engine::x11

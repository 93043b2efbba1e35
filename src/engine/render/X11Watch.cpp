#include "engine/render/X11Watch.h"

#include <X11/Xlib.h>
#include <fmt/format.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "engine/base/Log.h"

namespace engine::x11 {
namespace {

std::atomic<bool> isWindowLost = false;
void (*lastWordsOfGame)() = nullptr;

// The error comes back inside the call that met it, often the driver's own as it starts a frame on a window
// that has gone, and the driver goes on to draw there: the game saves and ends before it does.
int onError(Display* display, XErrorEvent* error) {
  if (isWindowLost.exchange(true)) return 0;
  char text[256] = "";
  XGetErrorText(display, error->error_code, text, sizeof text);
  Log::Warning(fmt::format("The window is lost: the display answered {} to request {}", text,
                           static_cast<int>(error->request_code)));
  if (lastWordsOfGame) lastWordsOfGame();
  std::fflush(nullptr);
  std::_Exit(0);
}

[[noreturn]] int onDisplayLost(Display*) {
  if (lastWordsOfGame) lastWordsOfGame();
  std::fputs("tumbrelix: the display went away, so the game saved and ended\n", stderr);
  std::fflush(nullptr);
  std::_Exit(1);
}

}  // namespace

void Watch(void (*lastWords)()) {
  lastWordsOfGame = lastWords;
  XSetErrorHandler(onError);
  XSetIOErrorHandler(onDisplayLost);
}

}  // namespace engine::x11

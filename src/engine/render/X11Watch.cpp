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

int onError(Display* display, XErrorEvent* error) {
  if (isWindowLost.exchange(true)) return 0;
  char text[256] = "";
  XGetErrorText(display, error->error_code, text, sizeof text);
  Log::Warning(fmt::format("The window is lost: the display answered {} to request {}", text,
                           static_cast<int>(error->request_code)));
  return 0;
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

bool IsWindowLost() { return isWindowLost; }

}  // namespace engine::x11

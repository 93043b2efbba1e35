/*
 * Opens the game's window through SDL, turns SDL's events into the game's own and presents the
 * frames. Ending signals only set a flag in their handler, and TakeEvents later reports it as a
 * Quit. A fault is shown by a forked process: ShowFault prepares a shared record, the two fork
 * handlers act on it in child and parent, and the signal handler kills the child through it.
 * Pointer places are converted from window units to the logical screen before they leave here.
 */
#include "engine/render/Window.h"

#include <SDL.h>
#include <dirent.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <glm/gtc/type_precision.hpp>
#include <stdexcept>
#include <vector>

#include "engine/Application.h"
#include "engine/base/Log.h"
#include "engine/render/ArtIndex.h"
#include "engine/render/Camera.h"
#include "engine/render/Cover.h"
#include "engine/render/Screen.h"
#include "engine/render/X11Watch.h"
#include "engine/render/gl/Device.h"

namespace engine {
namespace {

constexpr glm::ivec2 kSmallest{180, 320};
constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The signal that asked the game to end, when one has.
std::atomic<int> endingSignal = 0;

// SDL shows a fault from a process that it forks. That process must hold nothing of the game's, the lock on
// its folder above all, and must end with the game: a box left behind would keep the next start out.
struct FaultBox {
  // True only while ShowFault has its box open, so that a fork made at another time passes through
  // both fork handlers untouched.
  std::atomic<bool> isOpening = false;
  // The process showing it, once forked.
  std::atomic<pid_t> shower = 0;
  pid_t game = 0;
  // The new process tells its number on this pipe.
  int report[2] = {-1, -1};
  // What was open before the box: the box needs none of it.
  std::vector<int> inherited;
};

// Global because fork handlers and signal handlers are given no pointer to data of the caller's.
FaultBox box;

// Lists what is open above stderr. The entries "." and ".." become 0 in atoi and drop out with the
// standard streams; the folder's own descriptor is left out because it is closed here. It runs
// before the fork, since reading a folder allocates memory.
std::vector<int> openDescriptors() {
  std::vector<int> found;
  DIR* folder = ::opendir("/proc/self/fd");
  if (!folder) return found;
  while (const dirent* entry = ::readdir(folder)) {
    const int file = std::atoi(entry->d_name);
    if (file > STDERR_FILENO && file != ::dirfd(folder)) found.push_back(file);
  }
  ::closedir(folder);
  return found;
}

// Only what is safe between fork and exec.
void inForkedBox() {
  if (!box.isOpening) return;
  box.isOpening = false;
  const pid_t self = ::getpid();
  (void)!::write(box.report[1], &self, sizeof self);
  // The fork copies the game's handlers, which here would only note the signal, as this copy's
  // `shower` is still 0. With the default action a signal ends the box.
  struct sigaction plain{};
  plain.sa_handler = SIG_DFL;
  for (int number : kEndingSignals) ::sigaction(number, &plain, nullptr);
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  // If the game died before prctl took effect, no death signal will come, but the parent's number
  // has changed by then.
  if (::getppid() != box.game) ::_exit(1);
  // The list holds the report pipe too, which ShowFault opens before it takes the list, so the
  // number must be written before this loop.
  for (int file : box.inherited) ::close(file);
}

void afterForkingBox() {
  if (!box.isOpening) return;
  pid_t shower = 0;
  // The handlers are set without SA_RESTART, so a signal can break off the read, which is then
  // begun again.
  while (::read(box.report[0], &shower, sizeof shower) < 0 && errno == EINTR) {
  }
  box.shower = shower;
  // A signal that came before `shower` was stored found 0 and killed nothing. Storing first and
  // checking the flag second, while the handler does the reverse, means that one of the two sees
  // the other.
  if (endingSignal && shower > 0) ::kill(shower, SIGKILL);
}

void onEndingSignal(int number) {
  endingSignal = number;
  if (const pid_t shower = box.shower; shower > 0) ::kill(shower, SIGKILL);
}

void handleEndingSignals(struct sigaction* before) {
  struct sigaction handler{};
  handler.sa_handler = onEndingSignal;
  sigemptyset(&handler.sa_mask);
  for (int i = 0; i < std::ssize(kEndingSignals); ++i) ::sigaction(kEndingSignals[i], &handler, &before[i]);
}

void startVideo() {
  // Left to itself, SDL would fall back on a display that nobody can see.
  if (!SDL_getenv("SDL_VIDEODRIVER")) {
    // Hints count only if set before the video subsystem starts. On a Wayland desktop X11 is tried
    // first, then Wayland itself.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  }
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(fmt::format("there is no display to open a window on ({})", SDL_GetError()));
  }
}

glm::ivec2 openingSize() {
  constexpr float kShareOfDesktop = 0.9f;  // room for the title bar
  // Stands when SDL cannot tell the desktop's size: nine tenths of it is 486 by 864, before the
  // limit of kScreenSize.
  SDL_Rect desktop{0, 0, 540, 960};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const Vec2 room = glm::min(Vec2(desktop.w, desktop.h) * kShareOfDesktop, kScreenSize);
  return glm::max(glm::ivec2(Screen::Letterbox(room).Size()), kSmallest);
}

// Takes SDL's name without its spaces, so "Left Shift" becomes "LeftShift". The cases before that
// are keys whose SDL name differs from the game's, such as "Left Ctrl" or "[", and the back key,
// which counts as Escape.
std::string nameOf(SDL_Keycode key) {
  if (key == SDLK_LCTRL) return "LeftControl";
  if (key == SDLK_RCTRL) return "RightControl";
  if (key == SDLK_LEFTBRACKET) return "LeftBracket";
  if (key == SDLK_RIGHTBRACKET) return "RightBracket";
  if (key == SDLK_COMMA) return "Comma";
  if (key == SDLK_PERIOD) return "Period";
  if (key == SDLK_AC_BACK) return "Escape";
  std::string name = SDL_GetKeyName(key);
  std::erase(name, ' ');
  return name;
}

}  // namespace

Window::Window(const std::string& title) {
  startVideo();
  window = gl::OpenWindow(title.c_str(), openingSize(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_SetWindowMinimumSize(window, kSmallest.x, kSmallest.y);
  SDL_StopTextInput();  // or an input method would swallow keys
  // SDL makes SIGINT and SIGTERM a quit; a hang-up, such as the end of a session, is one too.
  struct sigaction handler{};
  handler.sa_handler = onEndingSignal;
  sigemptyset(&handler.sa_mask);
  ::sigaction(SIGHUP, &handler, nullptr);
  if (SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0) {
    // The lambda captures nothing, as Watch takes a plain function pointer. It reads OnDisplayLost
    // when it runs, so that may be set after the window opens.
    x11::Watch([] {
      if (OnDisplayLost) OnDisplayLost();
    });
  }
  cover::Watch(window);
}

Window::~Window() { SDL_HideWindow(window); }

void Window::ShowFault(const std::string& line) {
  // Registered once, on the first call, because fork handlers cannot be removed again.
  static const bool isWatchingForks = ::pthread_atfork(nullptr, afterForkingBox, inForkedBox) == 0;
  if (!isWatchingForks || ::pipe2(box.report, O_CLOEXEC) != 0) return;
  box.game = ::getpid();
  box.inherited = openDescriptors();
  struct sigaction before[std::size(kEndingSignals)];
  handleEndingSignals(before);
  box.isOpening = true;
  if (!endingSignal) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Tumbrelix", line.c_str(), nullptr);
  box.isOpening = false;
  // Cleared before the old handlers return: once the box has ended, its number may pass to another
  // process, which a late signal must not kill.
  box.shower = 0;
  for (int i = 0; i < std::ssize(kEndingSignals); ++i) ::sigaction(kEndingSignals[i], &before[i], nullptr);
  ::close(box.report[0]);
  ::close(box.report[1]);
}

Picture Window::IconOf(const Sprite& icon) {
  constexpr int kChannels = 4;
  const Picture page = icon.Page->Decode();
  const Vec2 pageSize(page.Width, page.Height);
  // Uv may run either way along an axis, hence the min. Rounding matters because a share times the
  // page's size can come out just below a whole texel.
  const glm::ivec2 corner = glm::round(glm::min(icon.Uv.min, icon.Uv.max) * pageSize);
  const glm::ivec2 size = glm::round(glm::abs(icon.Uv.Size()) * pageSize);

  // Desktops want a square, in colours that are not premultiplied.
  const int side = std::max(size.x, size.y);
  // A picture of 60 by 100 gets a side of 100 and margins of 20 and 0.
  const glm::ivec2 margin = (side - size) / 2;
  Picture square{side, side, std::vector<uint8_t>(size_t(side) * side * kChannels, 0)};
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const uint8_t* texel = &page.Rgba.at(((corner.y + y) * page.Width + corner.x + x) * kChannels);
      // Undoes the premultiplying: 64 at alpha 128 becomes 64 * 255 / 128 = 127. The floor of 1
      // keeps a clear texel from dividing by zero.
      const glm::ivec3 colour = glm::ivec3(texel[0], texel[1], texel[2]) * 255 / std::max<int>(texel[3], 1);
      uint8_t* to = &square.Rgba[((margin.y + y) * side + margin.x + x) * kChannels];
      to[0] = uint8_t(colour.r), to[1] = uint8_t(colour.g), to[2] = uint8_t(colour.b), to[3] = texel[3];
    }
  }
  return square;
}

void Window::SetIcon(std::future<Picture> icon) { pendingIcon = std::move(icon); }

void Window::SetIcon(const Picture& icon) {
  constexpr int kChannels = 4;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon.Rgba.data()), icon.Width, icon.Height,
                                         8 * kChannels, icon.Width * kChannels, SDL_PIXELFORMAT_RGBA32);
  // SDL makes its own copy of the icon, so the surface, which only borrows the picture's bytes,
  // can be freed straight after.
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

std::vector<WindowEvent> Window::TakeEvents(double waitSeconds) {
  using enum WindowEvent::Kind;

  // Only polls, so a frame never waits for the icon. A deferred future never reports ready and
  // would stay pending.
  if (pendingIcon.valid() && pendingIcon.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    // A damaged page is told of where the game draws it.
    Guarded("the window's icon", [&] { SetIcon(pendingIcon.get()); });
    pendingIcon = {};
  }
  // Given no event to fill, SDL leaves the one that ended the wait in the queue for the loop
  // below. Waits under a millisecond round down to none.
  if (waitSeconds > 0) SDL_WaitEventTimeout(nullptr, int(waitSeconds * 1000));
  std::vector<WindowEvent> events;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        events.push_back({event.button.state == SDL_PRESSED ? PointerDown : PointerUp,
                          toScreen(event.button.x, event.button.y)});
        break;
      case SDL_MOUSEMOTION:
        events.push_back({PointerMove, toScreen(event.motion.x, event.motion.y)});
        break;
      case SDL_MOUSEWHEEL:
        events.push_back({Wheel, toScreen(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY});
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (event.key.repeat) break;
        events.push_back(
            {.kind = event.key.state == SDL_PRESSED ? KeyDown : KeyUp, .key = nameOf(event.key.keysym.sym)});
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) events.push_back({FocusLost});
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) events.push_back({FocusGained});
        break;
      case SDL_QUIT:
        events.push_back({Quit});
        break;
      case SDL_SYSWMEVENT:
        if (const auto isCovered = cover::IsCovered(event))
          events.push_back({*isCovered ? Covered : Uncovered});
        break;
    }
  }
  // The flag is never cleared, so once a signal has come each call ends its input with a Quit.
  if (endingSignal) events.push_back({Quit});
  // Desktops announce these in many ways; going by the state keeps the two notices paired.
  if (isMinimised != bool(SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED)) {
    isMinimised = !isMinimised;
    events.push_back({isMinimised ? Minimised : Restored});
  }
  return events;
}

void Window::Draw() {
  Application::KeepsScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  glm::ivec2 size;
  // In pixels, which on a high-density display can be more than the window units that toScreen
  // works in.
  SDL_GL_GetDrawableSize(window, &size.x, &size.y);
  gl::BeginWindow(size);
  Screen::Draw(size);
  SDL_GL_SwapWindow(window);
  Screen::Shown();
}

Vec2 Window::toScreen(int x, int y) const {
  glm::ivec2 size;
  SDL_GetWindowSize(window, &size.x, &size.y);
  const Box screen = Screen::Letterbox(size);
  // Takes the middle of the pixel and turns y upwards: in a window 1000 high, y = 0 becomes 999.5.
  // Over the black bars the result falls below 0 or beyond kScreenSize, and it is not clamped.
  return (Vec2(x + 0.5f, size.y - y - 0.5f) - screen.min) / screen.Size() * kScreenSize;
}

}  // namespace engine

// The game's one window. The 9:16 screen is letterboxed in it and drawn at the window's own resolution.
#pragma once

#include <functional>
#include <future>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Screen.h"

struct SDL_Window;

namespace engine {

struct Sprite;

struct WindowEvent {
  // Quit is also what SIGINT, SIGTERM and SIGHUP become.
  enum class Kind {
    PointerDown,
    PointerMove,
    PointerUp,
    Wheel,
    KeyDown,
    KeyUp,
    FocusLost,
    FocusGained,
    Minimised,
    Restored,
    // Other windows hide it wholly, where the window system tells, and no longer do.
    Covered,
    Uncovered,
    Quit
  };

  Kind kind;
  // Of the pointer and the wheel, on the logical screen; outside it when over the black bars.
  Vec2 position{0};
  // In notches, away from the player.
  float wheel = 0;
  // "Escape", "Space", "Return", "O", "1", "F1", "LeftControl", "RightShift"... Holding a key does not repeat
  // it.
  std::string key;
};

class Window {
 public:
  // Opens at a size that the desktop can hold. Throws, with a line fit for the player, when there is no
  // display or no GL.
  explicit Window(const std::string& title);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  // A box that the player must close, when there is a display to show it on: for a fault that a player who
  // started the game from a menu would otherwise never see. SIGINT, SIGTERM and SIGHUP close it, and then
  // the game ends; the process that shows it holds nothing that was open before it, and ends with the game.
  static void ShowFault(const std::string& line);

  // Runs when the display goes away, or the window is lost in another way, such as destroyed from outside,
  // just before the process ends: the last chance to save.
  static inline std::function<void()> OnDisplayLost;

  // The sprite as desktops want an icon: a square, in colours that are not premultiplied. It reads the
  // sprite's page, and may run on any thread.
  static Picture IconOf(const Sprite& icon);
  void SetIcon(const Picture& icon);
  // Once it is made, between two frames.
  void SetIcon(std::future<Picture> icon);
  // What happened since the last call. When nothing has, it waits that long for something.
  std::vector<WindowEvent> TakeEvents(double waitSeconds = 0);
  // Draws what the live cameras see and shows it. It does not wait for the display: the loop keeps the pace.
  void Draw();

 private:
  Vec2 toScreen(int x, int y) const;

  SDL_Window* window = nullptr;
  bool isMinimised = false;
  std::future<Picture> pendingIcon;
};

}  // namespace engine

// Plays the real game without a window, on a virtual clock, one command line at a time.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "desktop/Launch.h"
#include "engine/base/Json.h"
#include "engine/base/Math.h"
#include "engine/storage/Files.h"
#include "engine/text/DateTime.h"

namespace drive {

struct Options {
  // Without a data folder it gets a fresh one.
  desktop::LaunchOptions launch{.seed = 1};
  DateTime now = DateTime::Of(2026, 1, 1, 12);
  // In place of the machine's, so that a script sees the same words everywhere.
  std::string locale = "en_US";
};

// The game's state lives as long as the process, so a process has one driver.
class Driver {
 public:
  // Launches the game. Throws when it cannot.
  explicit Driver(Options options = {});

  // Answers with "ok" and, when that is false, "error". A blank line or a comment answers null.
  Json Run(std::string_view line);

  // What commands are made of. Points are on the engine's logical screen; see Targets.h.

  void Frames(int count = 1);
  void Wait(double realSeconds);
  // Runs frames until `done` holds. Throws, saying what it was waiting for, after that many real seconds.
  void WaitUntil(const std::function<bool()>& done, double realSeconds, std::string_view what);

  void Press(Vec2 point);
  void Move(Vec2 point);
  void Release();
  void Tap(Vec2 point);
  // Glides there, and rests before letting go so that nothing is flung.
  void Drag(Vec2 from, Vec2 to);

 private:
  std::unique_ptr<engine::TemporaryFolder> scratch;
};

}  // namespace drive

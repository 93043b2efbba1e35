#include "desktop/WindowLoop.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <optional>
#include <thread>

#include "core/pages/Scene_Title.h"
#include "engine/Application.h"
#include "engine/audio/Audio.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Ui.h"

namespace desktop {
namespace {

using engine::Application;
using engine::Input;
using Timer = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

void handle(const engine::WindowEvent& event) {
  using enum engine::WindowEvent::Kind;
  switch (event.kind) {
    case PointerDown:
      return Input::Feed::Press(event.position);
    case PointerMove:
      return Input::Feed::Move(event.position);
    case PointerUp:
      return Input::Feed::Release();
    case Wheel:
      return Input::Feed::Wheel(event.position, event.wheel);
    case KeyDown:
    case KeyUp:
      if (auto key = Input::KeyNamed(event.key)) Input::Feed::Key(*key, event.kind == KeyDown);
      return;
    case FocusLost:
      return Input::Feed::Cancel();
    case FocusGained:
    case Covered:
    case Uncovered:
      return;
    case Minimised:
      Input::Feed::Cancel();
      Application::SetInBackground(true);
      return engine::AudioDevice::SetSuspended(true);
    case Restored:
      engine::AudioDevice::SetSuspended(false);
      return Application::SetInBackground(false);
    case Quit:
      return Application::Quit();
  }
}

// What scripts/bench-window reads: a line a second with the wall clock, the frames shown so far, the CPU time
// of the whole process so far and the longest wait between two frames shown since the line before, in ms, and
// a line when the title's start button is first shown.
class FramesLog {
 public:
  explicit FramesLog(const std::filesystem::path& file) : out(file) {
    if (!out) throw std::runtime_error("Cannot write " + file.string());
    out << std::fixed << std::setprecision(3);
  }

  void Shown() {
    ++frames;
    if (!startButtonSeen && startButtonShown()) {
      startButtonSeen = true;
      out << "start-button " << wallClock() << std::endl;
    }
    const auto now = Timer::now();
    if (frames > 1) longest = std::max(longest, Seconds(now - lastShown).count());
    lastShown = now;
  }

  // Once a frame, shown or not.
  void Tick() {
    const auto now = Timer::now();
    if (now < nextLine) return;
    nextLine = now + std::chrono::seconds(1);
    out << "frames " << wallClock() << ' ' << frames << ' ' << cpuSeconds() << ' ' << 1000 * longest
        << std::endl;
    longest = 0;
  }

 private:
  static double wallClock() { return Seconds(std::chrono::system_clock::now().time_since_epoch()).count(); }
  static double cpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }
  static bool startButtonShown() {
    for (const auto& title : engine::Object::FindAll<Scene_Title>()) {
      if (title->StartButton && title->StartButton->Host()->ActiveInHierarchy()) return true;
    }
    return false;
  }

  std::ofstream out{};
  int64_t frames = 0;
  bool startButtonSeen = false;
  Timer::time_point nextLine{}, lastShown{};
  double longest = 0;  // seconds
};

}  // namespace

void RunWindowLoop(engine::Window& window, const std::filesystem::path& framesLog) {
  constexpr double kBackgroundNap = 0.25;
  // Without the focus the player is looking elsewhere: the game goes on at its own rate, and is shown less
  // often.
  constexpr double kUnfocusedShowsPerSecond = 30;
  // Minimised for this long, the game lets go of what drawing makes again, and is slower to show again.
  constexpr auto kRestAfter = std::chrono::seconds(20);

  std::optional<FramesLog> log;
  if (!framesLog.empty()) log.emplace(framesLog);
  bool isFocused = true, isCovered = false;
  auto lastFrame = Timer::now(), due = lastFrame, lastShown = lastFrame;
  bool isResting = false;
  while (!Application::WantsToQuit()) {
    for (const auto& event : window.TakeEvents(Application::IsInBackground() ? kBackgroundNap : 0)) {
      if (event.kind == engine::WindowEvent::Kind::FocusLost) isFocused = false;
      if (event.kind == engine::WindowEvent::Kind::FocusGained) isFocused = true;
      if (event.kind == engine::WindowEvent::Kind::Covered) isCovered = true;
      if (event.kind == engine::WindowEvent::Kind::Uncovered) isCovered = false;
      handle(event);
    }
    auto now = Timer::now();
    Seconds step = now - std::exchange(lastFrame, now);
    if (Application::IsInBackground()) {
      if (!isResting && now - lastShown >= kRestAfter)
        engine::Guarded("resting", [] { engine::Screen::Rest(); });
      isResting = now - lastShown >= kRestAfter;
      continue;
    }
    isResting = false;

    Application::Step(step.count());
    // Half a frame of slack, so that every other frame of 60 is shown rather than every third.
    const double frame = 1.0 / engine::Clock::TargetFrameRate;
    // A window that others cover wholly is seen by nobody: the game goes on, and shows nothing until it is
    // uncovered.
    const bool isDue =
        isFocused || Seconds(now - lastShown).count() >= 1 / kUnfocusedShowsPerSecond - frame / 2;
    // A frame that shows nothing new is neither drawn nor waited for.
    if (engine::IsFrameUnseen()) {
      due = Timer::now();
      continue;
    }
    if (!isCovered && isDue) {
      lastShown = now;
      engine::Guarded("drawing", [&] { window.Draw(); });
      if (log) log->Shown();
    }
    if (log) log->Tick();

    // Counting from when the frame was due keeps the rate exact; a late frame is not made up for.
    due += std::chrono::duration_cast<Timer::duration>(Seconds(frame));
    due = std::max(due, Timer::now());
    // A wait that must end on time and ends before the next frame's turn brings that frame forward; the turns
    // count on from it.
    if (auto end = engine::SecondsToExactEnd()) {
      auto ends = now + std::chrono::duration_cast<Timer::duration>(Seconds(std::max(*end, 0.0)));
      due = std::max(std::min(due, ends), Timer::now());
    }
    engine::Screen::WaitUntil(due);
  }
}

}  // namespace desktop

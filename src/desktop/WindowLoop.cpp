#include "desktop/WindowLoop.h"

#include <chrono>
#include <thread>

#include "engine/Application.h"
#include "engine/audio/Audio.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"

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

}  // namespace

void RunWindowLoop(engine::Window& window) {
  constexpr double kBackgroundNap = 0.25;
  auto lastFrame = Timer::now(), due = lastFrame;
  while (!Application::WantsToQuit()) {
    for (const auto& event : window.TakeEvents(Application::IsInBackground() ? kBackgroundNap : 0))
      handle(event);
    auto now = Timer::now();
    Seconds step = now - std::exchange(lastFrame, now);
    if (Application::IsInBackground()) continue;

    Application::Step(step.count());
    engine::Guarded("drawing", [&] { window.Draw(); });

    // Counting from when the frame was due keeps the rate exact; a late frame is not made up for.
    due += std::chrono::duration_cast<Timer::duration>(Seconds(1.0 / engine::Clock::TargetFrameRate));
    due = std::max(due, Timer::now());
    std::this_thread::sleep_until(due);
  }
}

}  // namespace desktop

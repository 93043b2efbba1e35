// Routines are coroutines that wait for frames. They take their parameters by value and are never capturing
// lambdas.
//
//   Routine Chest::spill() {
//     co_await Seconds(0.3f);
//     co_await rattle();
//     co_await WaitUntil([this] { return isOpen; });
//   }
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/base/Action.h"

namespace engine {

namespace detail {
struct Task;
}

// Every wait for time costs at least a frame, also a wait of zero.
struct Wait {
  enum class Kind { Frames, GameTime, RealTime, EndOfFrame, Condition };

  Kind kind = Kind::Frames;
  double amount = 0;
  std::function<bool()> condition;
  // Of frames: the screen shows nothing new until they are over (see UnseenFrames).
  bool isUnseen = false;
  // Of time: ends at its time, not at the first frame after it (see SecondsExactly).
  bool isExact = false;
};

[[nodiscard]] inline Wait NextFrame() { return {Wait::Kind::Frames, 1}; }
[[nodiscard]] inline Wait Frames(int count) { return {Wait::Kind::Frames, static_cast<double>(count)}; }
// Frames in which nothing new would be seen, such as those of a start-up behind a black screen: the window
// runs them one after another without drawing them, rather than one in each sixtieth of a second.
[[nodiscard]] inline Wait UnseenFrames(int count = 1) {
  return {Wait::Kind::Frames, static_cast<double>(count), {}, true};
}
// Makes this frame one of those.
void LeaveFrameUnseen();
// Whether the frame that has just run is one of those.
bool IsFrameUnseen();
[[nodiscard]] inline Wait Seconds(double seconds) { return {Wait::Kind::GameTime, seconds}; }
[[nodiscard]] inline Wait RealSeconds(double seconds) { return {Wait::Kind::RealTime, seconds}; }
// These end at their time rather than at the first frame after it: the window runs a frame then, out of its
// turn. For the few waits whose end the player looks for, as each costs a frame of its own.
[[nodiscard]] inline Wait SecondsExactly(double seconds) {
  return {Wait::Kind::GameTime, seconds, {}, false, true};
}
[[nodiscard]] inline Wait RealSecondsExactly(double seconds) {
  return {Wait::Kind::RealTime, seconds, {}, false, true};
}
// Real seconds from the start of the frame that has just run to the soonest end of such a wait, if any. A
// wait for game time that does not pass has none.
std::optional<double> SecondsToExactEnd();
// After this frame's late updates, or the next frame's when they are over.
[[nodiscard]] inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
// Tests at once, and goes straight on if it holds; then once a frame.
[[nodiscard]] inline Wait WaitUntil(std::function<bool()> condition) {
  return {Wait::Kind::Condition, 0, std::move(condition)};
}

// A started routine. Dropping the handle does not stop it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<detail::Task> task) : task(std::move(task)) {}

  bool IsRunning() const;
  // Safe at any time. A routine that stops itself runs on to its next wait.
  void Stop() const;

 private:
  std::weak_ptr<detail::Task> task;
};

// Does nothing until it is started or awaited. Awaiting runs it at once as part of the caller, and costs a
// frame if it never waits. Awaiting a handle waits for that routine to end.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    struct Pause {
      bool ready;
      bool await_ready() const { return ready; }
      void await_suspend(std::coroutine_handle<>) const {}
      void await_resume() const {}
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    Pause await_transform(Wait wait);
    Pause await_transform(Routine inner);
    Pause await_transform(RoutineHandle other);

    detail::Task* task = nullptr;
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (frame) frame.destroy();
  }

 private:
  friend struct detail::Task;

  explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

  std::coroutine_handle<promise_type> frame;
};

// Runs a routine that belongs to no component, up to its first wait. `completed` is called when it reaches
// its end, and not when it is stopped or throws.
RoutineHandle StartGlobalRoutine(Routine routine, Action completed = {});

int RoutineCount();

namespace detail {

// `adopt` gets the handle before the first step, which may already want to stop it. `owner` is for the log.
RoutineHandle Start(Routine routine, const char* owner, const std::function<void(RoutineHandle)>& adopt,
                    Action completed = {});
void ResumeRoutines();
void ResumeEndOfFrameRoutines();

}  // namespace detail
}  // namespace engine

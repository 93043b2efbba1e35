/*
 * Runs coroutines as tasks kept in one process-wide list. A task is a stack of coroutines, of
 * which only the innermost runs: the await_transform overloads turn a co_await into a wait
 * recorded on the task or into one more level on its stack. Start takes a task to its first wait;
 * after that ResumeRoutines continues those whose frame, time or condition has come, and
 * ResumeEndOfFrameRoutines those waiting for the end of the frame. The latter also drops finished
 * tasks from the list, which nothing else does.
 */
#include "engine/routine/Routine.h"

#include <algorithm>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// The last frame that a routine has asked not to be seen.
int64_t unseenThrough = -1;

}  // namespace

void LeaveFrameUnseen() { unseenThrough = std::max(unseenThrough, Clock::Frame()); }

bool IsFrameUnseen() { return Clock::Frame() <= unseenThrough; }

namespace detail {

// A started routine, with the routines it is awaiting stacked on top of it.
struct Task {
  struct Level {
    Routine routine;
    // Set once any wait begins while this level is on the stack; run() charges a frame to an
    // awaited routine that ends without it.
    bool hasWaited = false;
  };

  // The task pointer must be set before the first resume, as await_transform goes through it.
  // Clearing isWaiting keeps the loop in run() going, so the new level starts in the same frame.
  void Push(Routine routine) {
    routine.frame.promise().task = this;
    stack.push_back({std::move(routine)});
    isWaiting = false;
  }

  void BeginWait(Wait&& wait) {
    isWaiting = true;
    kind = wait.kind;
    isExact = false;
    notBeforeFrame = Clock::Frame() + 1;
    switch (kind) {
      case Wait::Kind::Frames:
        // Frames(3) begun in frame 10 gives 11 + 2 = 13, and if unseen hides frames up to 12. A
        // count of 0 or less is taken as 1.
        notBeforeFrame += std::max(static_cast<int>(wait.amount), 1) - 1;
        if (wait.isUnseen) unseenThrough = std::max(unseenThrough, notBeforeFrame - 1);
        break;
      case Wait::Kind::GameTime:
        deadline = Clock::Time() + wait.amount - Clock::kDeadlineSlack;
        isExact = wait.isExact;
        break;
      case Wait::Kind::RealTime:
        deadline = Clock::RealTime() + wait.amount - Clock::kDeadlineSlack;
        isExact = wait.isExact;
        break;
      case Wait::Kind::EndOfFrame:
        break;
      case Wait::Kind::Condition:
        condition = std::move(wait.condition);
        break;
    }
    for (Level& level : stack) level.hasWaited = true;
  }

  // Whether it is worth a look in this frame.
  bool MayBeDue() const {
    if (isOver || Clock::Frame() < notBeforeFrame) return false;
    if (kind == Wait::Kind::GameTime) return Clock::Time() >= deadline;
    if (kind == Wait::Kind::RealTime) return Clock::RealTime() >= deadline;
    return kind != Wait::Kind::EndOfFrame;
  }

  // In real seconds from the start of this frame.
  std::optional<double> SecondsToExactEnd() const {
    if (isOver || !isWaiting || !isExact) return std::nullopt;
    if (kind == Wait::Kind::RealTime) return deadline - Clock::RealTime();
    if (Clock::TimeScale <= 0) return std::nullopt;
    // With 0.5 game seconds left at a time scale of 2, the end is 0.25 real seconds away.
    return (deadline - Clock::Time()) / Clock::TimeScale;
  }

  void Resume() {
    isExecuting = true;
    try {
      if (kind != Wait::Kind::Condition || condition()) run();
    } catch (const std::exception& error) {
      Log::Exception(owner, error);
      isOver = true;
    }
    isExecuting = false;
    if (isOver) release();
  }

  void Stop() {
    isOver = true;
    // A coroutine must not be destroyed while it runs, so a routine that stops itself is released
    // by Resume() once it has suspended.
    if (!isExecuting) release();
  }

  Wait::Kind kind = Wait::Kind::Frames;
  bool isOver = false;
  const char* owner = nullptr;
  Action completed;

 private:
  void run() {
    for (isWaiting = false; !isWaiting && !isOver;) {
      // A copy of the handle, since resuming may push a level and move the stack's elements.
      auto frame = stack.back().routine.frame;
      frame.resume();
      if (!frame.done()) continue;
      // Goes to Resume() and ends the whole task; the awaiting routine cannot catch it.
      if (auto failure = frame.promise().failure) std::rethrow_exception(failure);
      bool hasWaited = stack.back().hasWaited;
      stack.pop_back();
      if (stack.empty()) {
        // A routine stopped during its last step is over already, so its completion call is not
        // made.
        if (!std::exchange(isOver, true)) Call(completed);
      } else if (!hasWaited) {
        BeginWait(NextFrame());
      }
    }
  }

  // Innermost first. A local's destructor may try to stop this routine once more.
  void release() {
    isExecuting = true;
    condition = nullptr;
    completed = nullptr;
    while (!stack.empty()) stack.pop_back();
    isExecuting = false;
  }

  bool isWaiting = false, isExecuting = false, isExact = false;
  int64_t notBeforeFrame = 0;
  double deadline = 0;
  std::vector<Level> stack;
  std::function<bool()> condition;
};

}  // namespace detail

namespace {

using detail::Task;

// Never freed: a suspended routine's locals must not be destroyed while the process ends.
std::vector<std::shared_ptr<Task>>& tasks() {
  static auto* all = new std::vector<std::shared_ptr<Task>>;
  return *all;
}

}  // namespace

Routine::promise_type::Pause Routine::promise_type::await_transform(Wait wait) {
  // Once stopped, the routine must suspend here rather than go on, so that Resume() can release
  // it.
  if (wait.kind == Wait::Kind::Condition && !task->isOver && wait.condition()) return {true};
  task->BeginWait(std::move(wait));
  return {false};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Routine inner) {
  task->Push(std::move(inner));
  return {false};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(RoutineHandle other) {
  task->BeginWait(WaitUntil([other] { return !other.IsRunning(); }));
  return {false};
}

bool RoutineHandle::IsRunning() const {
  auto held = task.lock();
  return held && !held->isOver;
}

void RoutineHandle::Stop() const {
  if (auto held = task.lock()) held->Stop();
}

RoutineHandle detail::Start(Routine routine, const char* owner,
                            const std::function<void(RoutineHandle)>& adopt, Action completed) {
  auto task = tasks().emplace_back(std::make_shared<Task>());
  task->owner = owner;
  task->completed = std::move(completed);
  task->Push(std::move(routine));
  if (adopt) adopt(RoutineHandle(task));
  task->Resume();
  return RoutineHandle(task);
}

RoutineHandle StartGlobalRoutine(Routine routine, Action completed) {
  return detail::Start(std::move(routine), "a global routine", {}, std::move(completed));
}

int RoutineCount() {
  return static_cast<int>(std::ranges::count_if(tasks(), [](const auto& task) { return !task->isOver; }));
}

std::optional<double> SecondsToExactEnd() {
  std::optional<double> soonest;
  for (const auto& task : tasks()) {
    if (auto end = task->SecondsToExactEnd()) soonest = std::min(soonest.value_or(*end), *end);
  }
  return soonest;
}

// Both walks go by index, since routines start others.
void detail::ResumeRoutines() {
  auto& all = tasks();
  // The count is taken first: a routine started during the walk has had its first step already.
  for (size_t i = 0, count = all.size(); i < count; ++i) {
    if (all[i]->MayBeDue()) all[i]->Resume();
  }
}

void detail::ResumeEndOfFrameRoutines() {
  auto& all = tasks();
  for (size_t i = 0, count = all.size(); i < count; ++i) {
    if (all[i]->kind == Wait::Kind::EndOfFrame && !all[i]->isOver) all[i]->Resume();
  }
  std::erase_if(all, [](const auto& task) { return task->isOver; });
}

}  // namespace engine

/*
 * Ticks the registered timers once a frame from one static list of plain pointers. The list does
 * not own them: a timer's destructor blanks its entry, and the walk drops the blanks once it is
 * over.
 */
#include "core/AppTimer.h"

#include <algorithm>

#include "engine/base/Clock.h"

void AppStopWatch::Resume(float fResumeTime) {
  elapsedTime = fResumeTime;
  state = eAppTimerState::Resume;
}

void AppStopWatch::Reset() {
  state = eAppTimerState::Reset;
  elapsedTime = 0;
}

ITimer::~ITimer() { std::ranges::replace(AppTimer::timers(), this, nullptr); }

std::vector<ITimer*>& AppTimer::timers() {
  // Never destroyed: a static timer may be the last thing to go when the process ends.
  static auto& list = *new std::vector<ITimer*>;
  return list;
}

void AppTimer::CreateStopWatch(ITimer& timer) {
  timer.Watch = std::make_unique<AppStopWatch>();
  timers().push_back(&timer);
}

void AppTimer::OnUpdate() {
  const float step = engine::Clock::Delta();
  // The count is fixed beforehand and entries are read by index, because OnTimer may register or
  // destroy timers: a newcomer waits for the next frame, and the list may grow meanwhile.
  for (size_t i = 0, count = timers().size(); i < count; ++i) {
    ITimer* timer = timers()[i];
    if (!timer) continue;

    IAppWatch& watch = *timer->Watch;
    switch (watch.state) {
      case eAppTimerState::Start:
        watch.elapsedTime += step;
        timer->OnTimer(step, watch.elapsedTime);
        break;
      case eAppTimerState::Resume:
        watch.SetState(eAppTimerState::Start);
        break;
      case eAppTimerState::Expire:
        timers()[i] = nullptr;
        break;
      case eAppTimerState::Stop:
      case eAppTimerState::Reset:
        break;
    }
  }
  std::erase(timers(), nullptr);
}

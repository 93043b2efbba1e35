// Common shapes of routine. Start one on a component to tie it to that component, or globally:
//
//   spinner = StartGlobalRoutine(EveryFrame([self] { self->turn(); }));
#pragma once

#include "engine/routine/Routine.h"

namespace engine {

// From the next frame on.
Routine EveryFrame(Action tick);

// Waits once, then calls: After(RealSeconds(1), retry).
Routine After(Wait wait, Action call);

// Waits and calls, again and again.
Routine Every(Wait wait, Action tick);

// Reports the value at once, and then in each frame in which it differs from the last one reported.
template <class Read, class Report>
Routine WhenChanged(Read read, Report report) {
  auto last = read();
  report(last);
  while (true) {
    co_await NextFrame();
    if (auto now = read(); now != last) report(last = std::move(now));
  }
}

// Listens to `event` for its next raising only, such as a button's first click. The event must outlive it.
inline void Once(Event<>& event, Action call) {
  auto ticket = std::make_shared<int>();
  *ticket = event.Add([&event, ticket, call = std::move(call)] {
    event.Remove(*ticket);
    call();
  });
}

}  // namespace engine

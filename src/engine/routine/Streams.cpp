/*
 * Wraps a wait and an action in a coroutine; co_await copies the wait, so Every can reuse it.
 */
#include "engine/routine/Streams.h"

namespace engine {

Routine EveryFrame(Action tick) { return Every(NextFrame(), std::move(tick)); }

Routine After(Wait wait, Action call) {
  co_await wait;
  call();
}

Routine Every(Wait wait, Action tick) {
  while (true) {
    co_await wait;
    tick();
  }
}

}  // namespace engine

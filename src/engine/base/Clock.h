// Game time, real time and the calendar. The first two move only between frames.
#pragma once

#include <cstdint>

#include "engine/text/DateTime.h"

namespace engine {

class Clock {
 public:
  // Game seconds to one real second, from the next frame on.
  static inline float TimeScale = 1;
  static inline int TargetFrameRate = 60;
  // Taken off every deadline, so that a wait of 0.3f ends in the same frame as one of 0.3.
  static constexpr double kDeadlineSlack = 1e-6;

  static int64_t Frame() { return frame; }
  // This frame's step in game seconds, and in real ones.
  static float Delta() { return static_cast<float>(delta); }
  static float RealDelta() { return static_cast<float>(realDelta); }
  // Seconds since launch.
  static double Time() { return time; }
  static double RealTime() { return realTime; }

  static DateTime UtcNow();
  static DateTime LocalNow();

  // From now on the calendar ignores the machine's: it follows real time from `start`.
  static void UseVirtualCalendar(DateTime start, TimeSpan localOffset = {});
  // Moves the virtual calendar, either way.
  static void Skip(TimeSpan span);

  // Begins a frame. After a stall the step is cut short, so that nothing leaps.
  static void Advance(double realSeconds);

 private:
  static inline int64_t frame = 0;
  static inline double delta = 0, realDelta = 0, time = 0, realTime = 0;
};

}  // namespace engine

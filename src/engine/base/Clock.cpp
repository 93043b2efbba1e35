/*
 * Advances game and real time once a frame, and serves the calendar from the machine or, once one
 * is set, from a virtual date.
 */
#include "engine/base/Clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>

namespace engine {
namespace {

constexpr double kLongestStep = 0.1;

constinit std::optional<DateTime> virtualNow;
constinit TimeSpan virtualOffset;

}  // namespace

DateTime Clock::UtcNow() {
  if (virtualNow) return *virtualNow;
  auto sinceEpoch = std::chrono::nanoseconds(std::chrono::system_clock::now().time_since_epoch());
  return DateTime::FromUnixSeconds(0) + TimeSpan{sinceEpoch.count() / 100};
}

DateTime Clock::LocalNow() {
  if (virtualNow) return *virtualNow + virtualOffset;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return UtcNow() + TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

void Clock::UseVirtualCalendar(DateTime start, TimeSpan localOffset) {
  virtualNow = start;
  virtualOffset = localOffset;
}

// Throws when no virtual calendar is in use.
void Clock::Skip(TimeSpan span) { virtualNow = virtualNow.value() + span; }

void Clock::Advance(double realSeconds) {
  ++frame;
  // A stall of 0.5 seconds steps by 0.1, or by 0.2 game seconds at a time scale of 2, while real
  // time and the virtual calendar take the full 0.5.
  realDelta = std::min(realSeconds, kLongestStep);
  delta = realDelta * TimeScale;
  realTime += realSeconds;
  time += delta;
  if (virtualNow) Skip(TimeSpan::FromSeconds(realSeconds));
}

}  // namespace engine

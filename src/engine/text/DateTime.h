// Moments and spans in ticks of 100 ns. Moments count from the first of January of year 1.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct TimeSpan {
  static constexpr int64_t kTicksPerSecond = 10'000'000;

  int64_t Ticks = 0;

  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
  static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

  double TotalSeconds() const { return static_cast<double>(Ticks) / kTicksPerSecond; }
  double TotalMinutes() const { return TotalSeconds() / 60; }
  double TotalDays() const { return TotalSeconds() / 86400; }

  // The pieces of "2 days, 03:04:05".
  int Days() const { return static_cast<int>(Ticks / kTicksPerSecond / 86400); }
  int Hours() const { return static_cast<int>(Ticks / kTicksPerSecond / 3600 % 24); }
  int Minutes() const { return static_cast<int>(Ticks / kTicksPerSecond / 60 % 60); }
  int Seconds() const { return static_cast<int>(Ticks / kTicksPerSecond % 60); }

  TimeSpan operator+(TimeSpan other) const;
  TimeSpan operator-(TimeSpan other) const { return *this + TimeSpan{-other.Ticks}; }
  auto operator<=>(const TimeSpan&) const = default;
};

struct DateTime {
  int64_t Ticks = 0;

  static DateTime Of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static DateTime FromUnixSeconds(int64_t seconds);
  // Reads "2026-01-31 12:00:00", also with a T, a closing Z, or no time of day.
  static std::optional<DateTime> Parse(std::string_view text);

  int64_t UnixSeconds() const;
  // The midnight that began this day.
  DateTime Date() const;
  // The pattern knows yyyy, MMM, MM, dd, HH, mm and ss. The default is the form that files hold.
  std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

  // Sums stop at the ends of years 1 to 9999.
  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + TimeSpan{-span.Ticks}; }
  TimeSpan operator-(DateTime other) const { return {Ticks - other.Ticks}; }
  auto operator<=>(const DateTime&) const = default;
};

}  // namespace engine

using engine::DateTime;
using engine::TimeSpan;

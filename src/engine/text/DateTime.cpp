/*
 * Converts between calendar fields, Unix seconds, text and one 64-bit count of ticks. Parse()
 * checks the fields and passes them to Of(), which counts days from 1970 and leaves the shift to
 * year 1 and the limits to FromUnixSeconds() and operator+. ToString() goes the other way,
 * splitting the ticks into a calendar day and a time of day. No time zone is applied anywhere.
 */
#include "engine/text/DateTime.h"

#include <fmt/format.h>

#include <array>
#include <chrono>

#include "engine/base/Math.h"
#include "engine/text/Strings.h"

namespace engine {
namespace {

constexpr int64_t kTicksPerDay = TimeSpan::kTicksPerSecond * 86400;
// Days from the first of January of year 1 to that of 1970, the distance between the two epochs
// used here.
constexpr int64_t kDaysBefore1970 = 719162;
// The last tick of year 9999. It is about a third of what int64_t holds.
constexpr int64_t kLastTick = 3652059 * kTicksPerDay - 1;

std::chrono::year_month_day calendarDay(int year, int month, int day) {
  return std::chrono::year(year) / month / day;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  // Clamping to the same distance on both sides means that the result can be negated without
  // overflow, as the subtractions do.
  return {std::clamp(Saturate<int64_t>(std::round(seconds * kTicksPerSecond)), -kLastTick, kLastTick)};
}

TimeSpan TimeSpan::operator+(TimeSpan other) const { return {SaturatingAdd(Ticks, other.Ticks)}; }

DateTime DateTime::Of(int year, int month, int day, int hour, int minute, int second) {
  // Days before 1970 come out negative. The fields are not checked here: Parse() does so before it
  // calls.
  int64_t days = std::chrono::sys_days(calendarDay(year, month, day)).time_since_epoch().count();
  return FromUnixSeconds(days * 86400 + hour * 3600 + minute * 60 + second);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
  constexpr int64_t kFarthest = kLastTick / TimeSpan::kTicksPerSecond;
  // Clamped before the multiplication, which could overflow for a large count of seconds; the sum
  // is then held within the calendar by operator+.
  return DateTime{kDaysBefore1970 * kTicksPerDay} +
         TimeSpan{std::clamp(seconds, -kFarthest, kFarthest) * TimeSpan::kTicksPerSecond};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  // The Z is only dropped, so "12:00:00Z" and "12:00:00" give the same moment.
  if (text.ends_with('Z')) text.remove_suffix(1);
  std::string full(text);
  if (full.size() == 10) full += " 00:00:00";
  if (full.size() != 19 || full[4] != '-' || full[7] != '-' || (full[10] != ' ' && full[10] != 'T') ||
      full[13] != ':' || full[16] != ':') {
    return std::nullopt;
  }
  auto field = [&](size_t at, size_t length) {
    // A field that is no number becomes -1, which the range test below refuses.
    return ParseNumber<int>(full.substr(at, length)).value_or(-1);
  };
  int year = field(0, 4), month = field(5, 2), day = field(8, 2);
  int hour = field(11, 2), minute = field(14, 2), second = field(17, 2);
  // The ranges are tested first, so calendarDay() never sees a -1. ok() then refuses days such as
  // February 30.
  if (year < 1 || std::min({month, day, hour, minute, second}) < 0 || hour > 23 || minute > 59 ||
      second > 59 || !calendarDay(year, month, day).ok()) {
    return std::nullopt;
  }
  return Of(year, month, day, hour, minute, second);
}

// Dividing before subtracting rounds down even before 1970, as Ticks is not negative there: half a
// second before 1970 gives -1, not 0.
int64_t DateTime::UnixSeconds() const { return Ticks / TimeSpan::kTicksPerSecond - kDaysBefore1970 * 86400; }

DateTime DateTime::Date() const { return {Ticks - Ticks % kTicksPerDay}; }

DateTime DateTime::operator+(TimeSpan span) const {
  return {std::clamp<int64_t>(SaturatingAdd(Ticks, span.Ticks), 0, kLastTick)};
}

std::string DateTime::ToString(std::string_view pattern) const {
  static constexpr std::array kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::chrono::year_month_day day{
      std::chrono::sys_days(std::chrono::days(Ticks / kTicksPerDay - kDaysBefore1970))};
  TimeSpan time = *this - Date();
  auto month = static_cast<unsigned>(day.month());
  auto twoDigits = [](auto number) { return fmt::format("{:02}", number); };

  std::string text = Replace(pattern, "yyyy", fmt::format("{:04}", static_cast<int>(day.year())));
  // MMM must go before MM, or "MMM" would turn into "01M" in January. Each step searches the whole
  // text, so the same letters in the pattern's plain words are replaced too.
  text = Replace(text, "MMM", kMonths.at(month - 1));
  text = Replace(text, "MM", twoDigits(month));
  text = Replace(text, "dd", twoDigits(static_cast<unsigned>(day.day())));
  text = Replace(text, "HH", twoDigits(time.Hours()));
  text = Replace(text, "mm", twoDigits(time.Minutes()));
  return Replace(text, "ss", twoDigits(time.Seconds()));
}

}  // namespace engine

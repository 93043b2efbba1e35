#include "data/Localize.h"

#include "data/GameData.h"
#include "data/GameHostData.h"
#include "data/PhoneInfo.h"
#include "engine/text/Format.h"

#include <cmath>

using engine::Format;

namespace {

constexpr int kDays = 90000011;
constexpr int kHours = 90000012;
constexpr int kMinutes = 90000013;

struct UnitStep {
  double from;
  double wholeFrom;  // where the decimal is dropped
  double divisor;
  int word;
};

constexpr UnitStep kUnits[] = {
    {1e19, 1e20, 1e18, 90000006}, {1e16, 1e17, 1e15, 90000005}, {1e13, 1e14, 1e12, 90000004},
    {1e10, 1e11, 1e9, 90000003},  {1e7, 1e8, 1e6, 90000002},    {1e4, 1e5, 1e3, 90000001},
};

// Past four digits before the last unit word a number would only grow longer ("1,000,000Qi"), so from there
// the count of the last unit is itself shortened, and followed by that word: "12.3KQi" is 12.3 thousand of
// it. So a late wallet reads in the same words as the others, in few signs, and still moves as it fills.
constexpr double kPastTheLastUnit = 1e22, kLastUnit = 1e18;
constexpr int kLastUnitWord = 90000006;

}  // namespace

const std::string& Localize::Word(int stringID) {
  return GameHost::GameDB->LocalizeDic.At(stringID).Word.At(current);
}

std::string Localize::Unit(double value) {
  if (value >= kPastTheLastUnit && std::isfinite(value)) return Unit(value / kLastUnit) + Word(kLastUnitWord);
  for (const UnitStep& unit : kUnits) {
    if (value >= unit.from) {
      const char* pattern = value >= unit.wholeFrom ? "{0:#,###}{1}" : "{0:#,###.#}{1}";
      return Format(pattern, value / unit.divisor, Word(unit.word));
    }
  }
  return Format("{0:#,##0}", engine::Saturate<int>(value));
}

std::string Localize::Gold(double gold, bool shorten) {
  const double whole = engine::RoundHalfEven(gold);
  return shorten || whole >= 1e9 ? Unit(whole) : Format("{0:#,##0}", whole);
}

std::string Localize::TimeMinToDD(int minutes) {
  constexpr int kNearlyADay = 20;
  const TimeSpan span = TimeSpan::FromMinutes(minutes);
  const int days = span.Days() + (span.Hours() > kNearlyADay ? 1 : 0);
  return days > 0 ? Format(Word(kDays), days) : TimeMinToHH(minutes);
}

std::string Localize::TimeMinToHH(int minutes) {
  const int hours = TimeSpan::FromMinutes(minutes).Hours();
  return hours > 0 ? Format(Word(kHours), hours) : Format(Word(kMinutes), minutes);
}

std::string Localize::TimeMinToHHMM(int minutes) {
  const TimeSpan span = TimeSpan::FromMinutes(minutes);
  const std::string hoursText = Format(Word(kHours), span.Hours());
  const std::string minutesText = Format(Word(kMinutes), span.Minutes());
  if (span.Hours() == 0) return minutesText;
  return span.Minutes() == 0 ? hoursText : Format("{0} {1}", hoursText, minutesText);
}

std::string Localize::TimeSecToHHMMSS(double seconds) {
  const TimeSpan span = TimeSpan::FromSeconds(engine::Saturate<int>(seconds));
  const std::string hours = span.Hours() > 0 ? Format("{0:00}:", span.Hours()) : "";
  return hours + Format("{0:00}:", span.Minutes()) + Format("{0:00}", span.Seconds());
}

std::string Localize::DateLocalize(DateTime moment) {
  switch (PhoneInfo::Language()) {
    case eLang::KR:
    case eLang::ZhHant:
    case eLang::ZhHans:
    case eLang::JP:
      return moment.ToString("yyyy.MM.dd HH:mm:ss");
    default:
      return moment.ToString("MMM/dd/yyyy HH:mm:ss");
  }
}

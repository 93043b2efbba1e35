/*
 * Turns numbers into text by way of decimal digits and fills numbered placeholders with the
 * results. FormatList() finds the placeholders and hands each argument to FormatNumber(), which
 * picks the precision by type. With a pattern, the number becomes a Decimal, readLayout() turns
 * the pattern into digit counts, and print() scales, rounds and writes, in that order. Without
 * one, the number is printed directly.
 */
#include "engine/text/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/text/Strings.h"

namespace engine {
namespace {

// A number as decimal digits, so that rounding sees 0.15 and not 0.1499999.
struct Decimal {
  bool negative = false;
  std::string digits;
  int point = 0;  // how many of the digits stand before the point; may lie outside them

  // to_string() writes the minus and substr() cuts it off, so the lowest int64_t is never negated.
  // This relies on negative being declared, and so set, before digits.
  explicit Decimal(int64_t whole) : negative(whole < 0), digits(std::to_string(whole).substr(negative)) {
    point = static_cast<int>(digits.size());
  }

  // Scientific form gives exactly `precision` digits: 0.15 at 15 is "1.50000000000000e-01", so the
  // digits are 15 followed by zeros and the point is -1 + 1 = 0.
  Decimal(double real, int precision) : negative(real < 0) {
    std::string text = fmt::format("{:.{}e}", std::abs(real), precision - 1);
    size_t exponentAt = text.find('e');
    digits = Replace(text.substr(0, exponentAt), ".", "");
    point = std::stoi(text.substr(exponentAt + 1)) + 1;
  }

  // Places outside the stored digits read as zero, which lets the callers pad on either side and
  // lets Round() drop digits freely.
  char At(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }

  // Rounds on the first dropped digit alone. For 9.96 at one decimal, digits "996" and point 1
  // keep two; the 6 rounds up, both nines fall away, and "1" with point 2 reads as 10.0.
  void Round(int decimals) {
    int keep = point + decimals;
    bool up = At(keep) >= '5';
    // keep is negative when the number starts far behind the last wanted decimal; nothing is then
    // left, which counts as zero.
    digits.resize(std::clamp<int>(keep, 0, static_cast<int>(digits.size())));
    if (!up) return;
    while (!digits.empty() && digits.back() == '9') digits.pop_back();
    if (digits.empty()) {
      digits = "1";
      ++point;
    } else {
      ++digits.back();
    }
  }
};

struct Layout {
  int leastWhole = 1, leastDecimals = 0, mostDecimals = 0;
  bool grouped = false;
  // Views into the pattern, which must outlive the layout.
  std::string_view before, after;
};

Layout readLayout(std::string_view pattern) {
  // A lone letter counts as -1, meaning its default: one digit for D, two decimals for F and N.
  // The pattern must not be empty here; both callers of print() see to that.
  std::optional<int> count = pattern.size() == 1 ? -1 : ParseNumber<int>(pattern.substr(1));
  std::string kind = ToLower(pattern.substr(0, 1));
  if (count && kind == "d") return {.leastWhole = std::max(*count, 1)};
  if (count && (kind == "f" || kind == "n")) {
    int decimals = *count < 0 ? 2 : *count;
    return {.leastDecimals = decimals, .mostDecimals = decimals, .grouped = kind == "n"};
  }

  size_t first = pattern.find_first_of("0#."), last = pattern.find_last_of("0#");
  if (last == pattern.npos) throw std::invalid_argument(fmt::format("Bad number pattern \"{}\"", pattern));
  auto sides = Split(pattern.substr(first, last + 1 - first), '.');
  std::string whole = Replace(sides[0], ",", "");
  std::string_view fraction = sides.size() > 1 ? sides[1] : "";
  // "#,##0.0#" gives at least one whole digit, one to two decimals, and grouping. Without a '0',
  // find() is cut to the size and rfind() + 1 wraps to 0, so both least counts are 0.
  return {.leastWhole = static_cast<int>(whole.size() - std::min(whole.find('0'), whole.size())),
          .leastDecimals = static_cast<int>(fraction.rfind('0') + 1),
          .mostDecimals = static_cast<int>(fraction.size()),
          .grouped = whole.size() != sides[0].size(),
          .before = pattern.substr(0, first),
          .after = pattern.substr(last + 1)};
}

std::string print(Decimal number, std::string_view pattern) {
  Layout layout = readLayout(pattern);
  // Moving the point multiplies by 100 and must come before rounding: 0.125 under "0%" prints 13%.
  if (pattern.find('%') != pattern.npos) number.point += 2;
  number.Round(layout.mostDecimals);

  // Looked at after rounding, so that -0.04 at one decimal prints 0.0 without a minus.
  size_t firstFigure = number.digits.find_first_not_of('0');
  bool isZero = firstFigure == std::string::npos;
  std::string text = number.negative && !isZero ? "-" : "";
  text += layout.before;
  // left counts the whole places still to write. For 5 under "D2" it starts at 2 and reads index
  // -1, a zero, giving 05. For 1234567 commas follow at 7 and 4.
  for (int left = std::max(isZero ? 0 : number.point, layout.leastWhole); left > 0; --left) {
    text += number.At(number.point - left);
    if (layout.grouped && left > 1 && left % 3 == 1) text += ',';
  }
  int decimals = layout.mostDecimals;
  while (decimals > layout.leastDecimals && number.At(number.point + decimals - 1) == '0') --decimals;
  if (decimals > 0) text += '.';
  for (int i = 0; i < decimals; ++i) text += number.At(number.point + i);
  return text.append(layout.after);
}

std::string printReal(double real, int precision, std::string_view pattern) {
  // Infinity and NaN have no digits for Decimal to take apart, so they ignore the pattern. The
  // comparison with 0 turns -0.0 into plain 0.
  if (pattern.empty() || !std::isfinite(real)) return fmt::format("{:.{}G}", real == 0 ? 0 : real, precision);
  return print(Decimal(real, precision), pattern);
}

}  // namespace

std::string FormatNumber(const FormatArgument& number, std::string_view pattern) {
  if (auto* whole = std::get_if<int64_t>(&number.value)) {
    return pattern.empty() ? std::to_string(*whole) : print(Decimal(*whole), pattern);
  }
  if (auto* single = std::get_if<float>(&number.value)) return printReal(*single, 7, pattern);
  if (auto* real = std::get_if<double>(&number.value)) return printReal(*real, 15, pattern);
  return std::string(std::get<std::string_view>(number.value));
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
  std::string text;
  for (size_t at = 0; at < pattern.size(); ++at) {
    char c = pattern[at];
    bool doubled = (c == '{' || c == '}') && at + 1 < pattern.size() && pattern[at + 1] == c;
    if (c != '{' || doubled) {
      text += c;
      at += doubled;
      continue;
    }
    size_t close = pattern.find('}', at);
    // Without a closing brace the length wraps round and substr() stops at the end, so the test
    // for npos can wait until below.
    std::string_view inside = pattern.substr(at + 1, close - at - 1);
    size_t colon = inside.find(':');
    auto index = ParseNumber<size_t>(inside.substr(0, colon));
    if (close == pattern.npos || !index || *index >= arguments.size()) {
      throw std::invalid_argument(fmt::format("Bad placeholder in \"{}\"", pattern));
    }
    text += FormatNumber(arguments.begin()[*index], colon == inside.npos ? "" : inside.substr(colon + 1));
    // The loop's own step then passes the brace. The inserted text is never scanned.
    at = close;
  }
  return text;
}

}  // namespace engine

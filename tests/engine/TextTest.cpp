/*
 * Pins down formatting, date text, enum tables and rounding with literal inputs and results. Two
 * rounding rules stand side by side here: FormatNumber moves a tie away from zero, so 2.5 prints
 * as 3, while RoundToInt takes the even neighbour and gives 2. A change to one must not be carried
 * over to the other.
 */
#include <gtest/gtest.h>

#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/text/DateTime.h"
#include "engine/text/Format.h"

namespace {

using namespace engine;

// Values without a number count on from the one before, so Pear is 0 and Fig is 8. The gaps and
// the negative start keep the tables from relying on positions.
ENUM(eFruit, Apple = -1, Pear, Plum = 7, Fig, );

TEST(Format, NumbersFollowTheirPattern) {
  struct Case {
    FormatArgument value;
    const char *pattern, *expected;
  };
  // A # leaves out a digit that is not needed, so 0 can print as nothing. Rounding comes before
  // that choice: 999.96 becomes 1000.0 and loses its fraction. A value that rounds to zero loses
  // its minus sign, and INT64_MAX must not pass through a double, which would end it in 808.
  for (const Case& each : std::initializer_list<Case>{{0, "#,###", ""},
                                                      {0, "#,##0", "0"},
                                                      {1234567, "#,###", "1,234,567"},
                                                      {999.96, "#,###.#", "1,000"},
                                                      {2.5, "0", "3"},
                                                      {-2.5, "0", "-3"},
                                                      {0.15f, "0.#", "0.2"},
                                                      {0.04, "#.#", ""},
                                                      {-0.04, "0.0", "0.0"},
                                                      {0.006, "f2", "0.01"},
                                                      {7, "D2", "07"},
                                                      {0.125, "0.#%", "12.5%"},
                                                      {0.1f, "", "0.1"},
                                                      {50.0, "", "50"},
                                                      {1e25, "#,###", "10,000,000,000,000,000,000,000,000"},
                                                      {INT64_MAX, "N0", "9,223,372,036,854,775,807"}}) {
    EXPECT_EQ(FormatNumber(each.value, each.pattern), each.expected) << each.pattern;
  }
}

TEST(Format, PlaceholdersAreFilledInOnePass) {
  // The inserted "{0}" is not expanded again, and doubled braces print as single ones around the
  // 05.
  EXPECT_EQ(Format("{1} {{{0:D2}}}", 5, "{0}"), "{0} {05}");
  EXPECT_THROW(Format("{1}", 5), std::invalid_argument);
}

TEST(DateTime, ItsTextFormRoundTripsAndRefusesNonsense) {
  DateTime leapDay = DateTime::Of(2024, 2, 29, 23, 5, 9);
  EXPECT_EQ(leapDay.UnixSeconds(), 1709247909);
  EXPECT_EQ(leapDay.ToString("MMM/dd/yyyy HH:mm:ss"), "Feb/29/2024 23:05:09");
  EXPECT_EQ(DateTime::Parse(leapDay.ToString()), leapDay);
  EXPECT_EQ(DateTime::Parse("0001-01-01T00:00:00Z"), DateTime{});
  // The refused dates include 29 February in a common year, month 13 and hour 24, which a lenient
  // parser would carry over into the next unit.
  for (const char* text : {"", "2023-02-29", "2024-13-01 00:00:00", "2024-01-01 24:00:00", "yesterday!"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

TEST(Enum, ValuesAreListedPrintedAndParsed) {
  EXPECT_EQ(EnumValues<eFruit>(), (std::vector{eFruit::Apple, eFruit::Pear, eFruit::Plum, eFruit::Fig}));
  EXPECT_EQ(EnumName(eFruit::Fig), "Fig");
  EXPECT_EQ(ParseEnum<eFruit>("Pear"), eFruit::Pear);
  EXPECT_FALSE(ParseEnum<eFruit>("pear"));
}

TEST(Rounding, TiesGoToTheEvenNeighbourAndNarrowingSaturates) {
  for (auto [value, expected] : {std::pair{0.5, 0}, {1.5, 2}, {2.5, 2}, {-3.5, -4}, {1e30, INT32_MAX}}) {
    EXPECT_EQ(RoundToInt(value), expected) << value;
  }
  // This is 2^63, one more than INT64_MAX, and a bare cast of it would be undefined.
  EXPECT_EQ(Saturate<int64_t>(9223372036854775808.0), INT64_MAX);
}

}  // namespace

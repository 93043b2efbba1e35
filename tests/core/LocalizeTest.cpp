/*
 * Checks the texts shown to the player: words by language, shortened amounts, durations and dates.
 * The language is shared state, set by building a Localize or through PhoneInfo, and the static
 * calls that follow use it.
 */
#include "data/Localize.h"

#include "data/PhoneInfo.h"
#include "support/GameDataTest.h"

namespace {

using LocalizeTest = GameDataTest;

TEST_F(LocalizeTest, WordsFollowTheLanguageLastChosen) {
  db.LocalizeDic.Add(-1, {{{eLang::EN, "Egg"}, {eLang::DE, "Ei"}}});
  EXPECT_EQ(Localize(eLang::DE).Word(-1), "Ei");
  EXPECT_EQ(Localize::Word(-1), "Ei");
  // A missing id and a missing translation both throw, so neither passes unnoticed as blank text.
  EXPECT_ANY_THROW(Localize::Word(-2));
  EXPECT_ANY_THROW(Localize(eLang::FR).Word(-1));
}

TEST_F(LocalizeTest, BigNumbersAreShortened) {
  const std::pair<double, const char*> cases[] = {
      {0, "0"},        {-12345.6, "-12,345"}, {9999.9, "9,999"},     {1e4, "10K"}, {12345, "12.3K"},
      {99990, "100K"}, {123456, "123K"},      {9999999, "10,000K"},  {1e7, "10M"}, {2.55e10, "25.5B"},
      {1e13, "10T"},   {1.5e17, "150Qa"},     {9.999e21, "9,999Qi"},
  };
  // The word is chosen before rounding: 9,999,999 is still below ten million, so it counts in K
  // and rounds to 10,000K, not 10M.
  for (const auto& [value, text] : cases) EXPECT_EQ(Localize::Unit(value), text);

  // Past four digits before the last word, the count of that word is shortened in the same words, still
  // moving as the wallet does.
  const std::pair<double, const char*> past[] = {
      {1e22, "10KQi"}, {1.2345e22, "12.3KQi"}, {1e24 - 1e21, "999KQi"}, {1e24, "1,000KQi"},
      {1e25, "10MQi"}, {9.99951e25, "100MQi"}, {4.5e27, "4,500MQi"},    {1.5e40, "15KQiQi"},
  };
  // 1.5e40 is 1.5e22 Qi, which is again too long and becomes 15KQi, hence 15KQiQi.
  for (const auto& [value, text] : past) EXPECT_EQ(Localize::Unit(value), text);
  EXPECT_EQ(Localize::Gold(2.5e23), "250KQi");
  EXPECT_EQ(Localize::Gold(999'999'998.5), "999,999,998");
  EXPECT_EQ(Localize::Gold(999'999'999.5), "1,000M");
  EXPECT_EQ(Localize::Gold(9999.5, true), "10K");
}

TEST_F(LocalizeTest, TimesAndDates) {
  // Days round up from 21 hours: 20h stays, 1260 minutes make 1d, and 4140, which are 2 days and
  // 21 hours, make 3d.
  for (auto [minutes, text] :
       {std::pair{59, "59m"}, {1200, "20h"}, {1260, "1d"}, {2940, "2d"}, {4140, "3d"}}) {
    EXPECT_EQ(Localize::TimeMinToDD(minutes), text);
  }
  for (auto [minutes, text] : {std::pair{0, "0m"}, {120, "2h"}, {1505, "1h 5m"}}) {
    EXPECT_EQ(Localize::TimeMinToHHMM(minutes), text);
  }
  // Whole days are dropped: 90000 seconds are 25 hours and show as one.
  for (auto [seconds, text] : {std::pair{59.9, "00:59"}, {3725, "01:02:05"}, {90000, "01:00:00"}}) {
    EXPECT_EQ(Localize::TimeSecToHHMMSS(seconds), text);
  }

  const DateTime moment = DateTime::Of(2026, 3, 4, 5, 6, 7);
  PhoneInfo::SetLanguage(eLang::JP);
  EXPECT_EQ(Localize::DateLocalize(moment), "2026.03.04 05:06:07");
  PhoneInfo::SetLanguage(eLang::EN);
  EXPECT_EQ(Localize::DateLocalize(moment), "Mar/04/2026 05:06:07");
}

}  // namespace

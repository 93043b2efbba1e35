/*
 * Drives the game with `autoplay` lines, and judges them by the error in the answer or by what the
 * run leaves in the player's data.
 */
#include <gmock/gmock.h>

#include "data/UserProperty.h"
#include "support/PlayTest.h"

namespace {

using Autoplay = PlayTest;

TEST_F(Autoplay, RefusesWhatItCannotDoAndFailsWhenTimeRunsOut) {
  const auto errorOf = [&](std::string_view line) { return Game().Run(line).value("error", ""); };

  Play("world");
  EXPECT_THAT(errorOf("autoplay 10 1"), testing::HasSubstr("after the tutorial"));
  Play("tutorial");
  EXPECT_THAT(errorOf("autoplay 10 1 no-advrets"), testing::HasSubstr("no option"));
  EXPECT_THAT(errorOf("autoplay 10 0.002"), testing::HasSubstr("Out of time"));
}

// The runs that show what upgrades and adverts are worth would prove nothing if the player took some.
TEST_F(Autoplay, DoesWithoutUpgradesOrAdvertsWhenAsked) {
  Play("world\n tutorial");
  const int levels = UserProperty::BeastLevel.At(1000020);
  const double spent = UserProperty::StackedAccountEXP;
  Play("autoplay 3 0.1 30-frames no-upgrades");
  EXPECT_EQ(UserProperty::BeastLevel.At(1000020), levels);
  EXPECT_EQ(UserProperty::StackedAccountEXP, spent);

  Play("autoplay 9 0.2 no-adverts");
  // With the shop still closed, the check below would say nothing about the option.
  EXPECT_GE(UserProperty::AccountLevel, 3) << "the shop is open";
  EXPECT_FALSE(UserProperty::IsUnderCoolTime(eCoolTime::ADRecovery));
  // The counterpart of the run above: with adverts allowed the cool time does start, so its
  // absence there was due to `no-adverts`.
  Play("autoplay 10 0.1");
  EXPECT_TRUE(UserProperty::IsUnderCoolTime(eCoolTime::ADRecovery));
}

}  // namespace

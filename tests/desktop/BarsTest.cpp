#include "engine/render/Screen.h"
#include "support/BattleTest.h"

namespace {

using Bars = BattleTest;

// The share of a column of the picture that is black.
float BlackIn(const engine::Picture& picture, int x) {
  int black = 0;
  for (int y = 0; y < picture.Height; ++y) black += picture.At(x, y) == engine::Color::Hex(0);
  return float(black) / picture.Height;
}

TEST_F(Bars, AWideOrTallWindowShowsTheLandBesideTheScreenNeverBlack) {
  StartAt(1);
  for (const auto [width, height] : {std::pair{960, 540}, {1260, 540}, {300, 500}}) {
    const engine::Picture picture = engine::Screen::Capture(width, height);
    EXPECT_EQ(BlackIn(picture, 2), 0) << width << " x " << height;
    EXPECT_EQ(BlackIn(picture, width - 3), 0) << width << " x " << height;
  }
  // A tall one has its bars above and below.
  const engine::Picture tall = engine::Screen::Capture(300, 900);
  for (const int y : {2, 897}) {
    int black = 0;
    for (int x = 0; x < tall.Width; ++x) black += tall.At(x, y) == engine::Color::Hex(0);
    EXPECT_EQ(black, 0) << y;
  }
}

}  // namespace

/*
 * Presses a button for set times and reads the frame numbers of its clicks, which show when a hold
 * begins to buy and how fast it repeats. The fixture builds the button with its gauge and trigger,
 * and the tests then move a simulated finger and run frames. Intervals are compared in frames, so
 * the expected values depend on the fixed step.
 */
#include "lobby/upgrades/UILevelUPButtonEventTrigger.h"
#include "support/UiTest.h"

namespace {

// 0.75 s, and the frame in which the rounding of the steps may fall.
constexpr int kHoldFrames = 46;

class HoldButton : public UiTest {
 protected:
  template <class Trigger>
  Ref<Trigger> Make(kit::Node parent) {
    button = kit::Button(parent, "Buy", {.size = {120, 60}});
    button->OnClick.Add([this] { clicks.push_back(engine::Clock::Frame()); });
    auto trigger = button->Host()->Add<Trigger>();
    trigger->LevelUPButton = button;
    trigger->HoldGauge = kit::Gauge(button, "Gauge");
    // One frame lets the new trigger start before a test presses the button.
    RunFrames(1);
    return trigger;
  }

  // The frames from that click, counted from 1, to the next.
  int64_t GapAfter(int click) const { return clicks.at(click) - clicks.at(click - 1); }

  Ref<engine::Button> button;
  std::vector<int64_t> clicks;
};

TEST_F(HoldButton, TheGaugeFillsBeforeAnythingRepeats) {
  auto hold = Make<UIBeastLevelUPEventTrigger>(canvas);
  Press({0, 0});
  RunSeconds(0.1);
  EXPECT_FALSE(hold->HoldGauge->Host()->ActiveSelf());
  RunSeconds(0.35);
  EXPECT_TRUE(hold->HoldGauge->Host()->ActiveSelf());
  // At 0.45 s the gauge is half full. At 0.72 s nothing is bought yet, and four more frames pass
  // the 0.75 s mark.
  EXPECT_NEAR(hold->HoldGauge->Value(), 0.5, 0.04);
  RunSeconds(0.27);
  EXPECT_TRUE(clicks.empty());
  RunFrames(4);
  EXPECT_EQ(clicks.size(), 1u);
  EXPECT_FALSE(hold->HoldGauge->Host()->ActiveSelf());
}

TEST_F(HoldButton, TheAcceleratingKindReachesEveryFrameAtClick21) {
  Make<UIBeastLevelUPEventTrigger>(canvas)->IsAccelType = true;
  Press({0, 0});
  RunSeconds(5);
  for (auto [click, gap] : {std::pair{1, 20}, {2, 18}, {3, 18}, {4, 16}, {19, 2}, {20, 1}, {40, 1}}) {
    EXPECT_EQ(GapAfter(click), gap) << click;
  }
}

TEST_F(HoldButton, TheSteadyKindDoublesItsPaceAfterClick115) {
  Make<UIBeastLevelUPEventTrigger>(canvas);
  Press({0, 0});
  // Click 115 comes near frame 273 and click 151 near 309, so 360 frames cover the last gap read.
  RunSeconds(6);
  for (auto [click, gap] : {std::pair{1, 2}, {114, 2}, {115, 1}, {150, 1}})
    EXPECT_EQ(GapAfter(click), gap) << click;
}

TEST_F(HoldButton, TheRewardKindKeepsRealTime) {
  Make<UIGetRewardEventTrigger>(canvas);
  // Scaled time almost stands still, so the clicks below can only come from real time.
  engine::Clock::TimeScale = 1e-10f;
  Press({0, 0});
  RunFrames(kHoldFrames);
  EXPECT_EQ(clicks.size(), 1u);
  RunSeconds(0.9);
  EXPECT_EQ(clicks.size(), 5u);
}

TEST_F(HoldButton, ItRestsWhileDisabledAndEndsOffTheButton) {
  Make<UIBeastLevelUPEventTrigger>(canvas);
  const auto isRepeating = [&] {
    clicks.clear();
    RunFrames(10);
    return !clicks.empty();
  };
  Press({0, 0});
  RunFrames(kHoldFrames);
  button->Interactable = false;
  EXPECT_FALSE(isRepeating());
  button->Interactable = true;
  // The button is 120 wide, so 40 from its middle is still on it and 100 is not. Coming back does
  // not resume the hold.
  Move({40, 0});
  EXPECT_TRUE(isRepeating());
  Move({100, 0});
  Move({0, 0});
  EXPECT_FALSE(isRepeating());
}

// A press on a grey price waits for the money: the hold begins all the same, and buys once it can.
TEST_F(HoldButton, AHoldThatBeganOnAGreyButtonBuysWhenTheMoneyComes) {
  Make<UIBeastLevelUPEventTrigger>(canvas);
  button->Interactable = false;
  Press({0, 0});
  // This is twice the time a hold needs, so it is already complete when the price can be paid.
  RunSeconds(1.5);
  EXPECT_TRUE(clicks.empty());
  button->Interactable = true;
  RunFrames(10);
  EXPECT_GE(clicks.size(), 4u);
  Release();
}

// The button travels with the finger, which therefore never leaves it.
TEST_F(HoldButton, ScrollingAListByItBuysNothing) {
  auto list = kit::ScrollList(canvas, "List", {.size = {200, 100}});
  Make<UIBeastLevelUPEventTrigger>(kit::Group(list->Content, "Row", {.size = {0, 100}}));
  // The extra rows make the content taller than the list, without which it could not scroll.
  kit::Group(list->Content, "Rest", {.size = {0, 400}});
  Press({0, 0});
  for (float y : {10.f, 20.f, 30.f}) Move({0, y});
  RunSeconds(2);
  Release();
  // The list must really have moved, otherwise the missing clicks would prove nothing about
  // scrolling.
  EXPECT_GT(list->Offset(), 0);
  EXPECT_TRUE(clicks.empty());
}

}  // namespace

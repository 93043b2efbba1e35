/*
 * Runs a widget with a hold gauge through simulated presses and frames and counts the holds it
 * reports. A press marks the slot as under the finger and starts the check, a release clears that
 * mark, and a completed hold raises the counter that the tests read.
 */
#include "lobby/lanes/UIEventTrigger.h"
#include "support/UiTest.h"

namespace {

class Holdable : public UIEventTrigger {
 public:
  int Holds = 0;

  void OnPointerDownDelegate(const PointerData&) override {
    IsOverSlot = true;
    StartCheckHold();
  }
  void OnPointerUpDelegate(const PointerData&) override { IsOverSlot = false; }
  void StartDetectHold() override { ++Holds; }
};

class HoldTest : public UiTest {
 protected:
  HoldTest() {
    widget = kit::Picture(canvas, "Widget", {.size = {60, 60}, .touchable = true})->Host()->Add<Holdable>();
    widget->HoldGauge = kit::Hidden(kit::Gauge(widget, "Gauge"));
  }

  bool GaugeShows() const { return widget->HoldGauge->Host()->ActiveSelf(); }

  Ref<Holdable> widget;
};

TEST_F(HoldTest, TheGaugeFillsInRealTimeAndARestartBeginsAtNothing) {
  // Game time all but stops here, so a gauge that still fills must run on real time.
  engine::Clock::TimeScale = 1e-10f;
  Press({0, 0});
  RunFrames(15);
  EXPECT_FALSE(GaugeShows());

  widget->StartCheckHold();
  RunFrames(28);
  EXPECT_TRUE(GaugeShows());
  EXPECT_NEAR(widget->HoldGauge->Value(), 0.5f, 0.06f);
  EXPECT_EQ(widget->Holds, 0);

  RunFrames(11);
  EXPECT_FALSE(GaugeShows());
  RunFrames(60);
  // One hold, not two: the restart replaced the check begun by the press.
  EXPECT_EQ(widget->Holds, 1);
}

TEST_F(HoldTest, LettingGoCancelsItAndPressingHardCutsItShort) {
  Press({0, 0});
  RunFrames(30);
  Release();
  RunFrames(30);
  EXPECT_FALSE(GaugeShows());
  EXPECT_EQ(widget->Holds, 0);

  engine::Input::MaxTouchPressure = 4;
  // Against a maximum of 4, a pressure of 2.9 gives no hold within two frames, while 3 gives one.
  for (auto [pressure, holds] : {std::pair{2.9f, 0}, {3.f, 1}}) {
    engine::Input::Feed::Press(ToScreen({0, 0}), 0, pressure);
    RunFrames(2);
    EXPECT_EQ(widget->Holds, holds) << pressure;
    Release();
  }
}

}  // namespace

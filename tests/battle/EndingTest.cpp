#include "battle/stage/ending/Ending.h"

#include "core/App.h"
#include "data/UserProperty.h"
#include "support/PlayTest.h"

namespace {

using EndingTest = PlayTest;

TEST_F(EndingTest, ItWaitsForItsTwoTapsAndThenGivesTheGameBack) {
  Play("world");
  const auto app = App::Instance();
  app->StartEnding();
  Play(
      "wait 40\n tap 270,600\n key Escape\n wait 30\n see One more? Tap!\n tap 270,600\n wait 20\n see The "
      "End?");
  EXPECT_EQ(UserProperty::ClearAllStage, -1);

  Play("tap 270,600\n wait 15\n expect /Property_ClearAllStage == 1");
  EXPECT_FALSE(app->Ending);
  EXPECT_FALSE(app->IsPaused());
  EXPECT_EQ(engine::Clock::TimeScale, 1);
}

}  // namespace

/*
 * Sends command lines to a game that runs the Showcase scene, and checks the answers, the touches
 * and the clock. Each test launches its own game through the fixture. The last one adds a slow
 * local server, to see how game time behaves while a request is under way.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/net/WebRequest.h"
#include "engine/ui/Ui.h"
#include "support/LoopbackServer.h"
#include "support/PlayTest.h"

namespace {

class Driving : public PlayTest {
 protected:
  Driving() { Launch({.launch = {.scene = "Showcase"}}); }
};

TEST_F(Driving, BadLinesAreRefusedWithAReason) {
  Play("frames 1");
  const std::pair<const char*, const char*> cases[] = {
      {"dance", "no command"},
      {"frames", "Usage"},
      {"stats now", "Usage"},
      {"frames -1", "not a number"},
      {"frames 2.5", "not a whole number"},
      {"wait nan", "not a number"},
      {"tap Nowhere", "No active object"},
      {"tap \"\"", "No active object"},
      {"tap Buy", "fits 4 objects"},
      {"tap Row#9/Buy", "not on the screen"},
      {"tap 541,0", "off the screen"},
      {"release", "not down"},
      {"key LeftControl+Banana", "no key"},
      {"see Sprout Lv. 9", "No visible text"},
      {"unseen Beast Levels", "A visible text"},
      {"until Nowhere 0.1", "Waited"},
      {"reveal Volume", "in no list"},
  };
  // Each line must be answered with ok set to false and a message that holds the given words, so a
  // bad line neither passes quietly nor stops the loop.
  for (auto [line, reason] : cases) {
    Json answer = Game().Run(line);
    EXPECT_EQ(answer["ok"], false) << line;
    EXPECT_THAT(answer.value("error", ""), testing::HasSubstr(reason)) << line;
  }
}

TEST_F(Driving, TouchesGoThroughHitTesting) {
  auto toggle = Find<engine::Toggle>("Sleep");
  Play("frames 1\n tap Settings/Sleep");
  EXPECT_FALSE(toggle->IsOn());
  Play("tap 317,762");
  EXPECT_TRUE(toggle->IsOn());

  auto cover = Object::Create("Cover", drive::FindObject("Settings"))->Add<engine::Image>();
  cover->Rect()->SetSize({400, 100});
  cover->Touchable = true;
  // The tap still aims at Sleep, but the cover lies over it and takes the touch, so the toggle
  // keeps its state.
  EXPECT_EQ(Play("tap Sleep")["hit"], "Showcase/Settings/Cover");
  EXPECT_TRUE(toggle->IsOn());
  std::string targets = Play("look")["targets"].dump();
  EXPECT_THAT(targets, testing::HasSubstr("Showcase/Panel/Close"));
  EXPECT_THAT(targets, testing::Not(testing::HasSubstr("Sleep")));
}

TEST_F(Driving, TimeFollowsTheGamesFrameRateAndAbsences) {
  engine::Clock::TargetFrameRate = 30;
  // Two seconds at 30 frames a second make 60 frames.
  EXPECT_EQ(Play("wait 2\n stats")["frame"], 60);
  Play("away 3600");
  // The 2 seconds waited and the 3600 away both count, so a clock that began at 12:00:00 shows
  // 13:00:02.
  EXPECT_EQ(engine::Clock::UtcNow().ToString(), "2026-01-01 13:00:02");
}

// Holds bare pointers, so the request and the flag have to outlive the routine.
engine::Routine AwaitAnswer(engine::WebRequest* request, bool* isAnswered) {
  co_await request->Done();
  *isAnswered = true;
}

// Otherwise a slow host takes a minute of the game's time for every few tenths of a second of its own.
TEST_F(Driving, WhileTheNetworkIsAskedTimeKeepsToTheMachinesClock) {
  LoopbackServer slowHost([](const httplib::Request&, httplib::Response& response) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    response.body = "late";
  });
  engine::WebRequest request({.url = slowHost.Address() + "/", .timeOut = 10});
  bool isAnswered = false;
  engine::StartGlobalRoutine(AwaitAnswer(&request, &isAnswered));

  const double asked = engine::Clock::RealTime();
  Game().WaitUntil([&] { return isAnswered; }, 5, "the answer");
  EXPECT_EQ(request.Body, "late");
  // The server sleeps for 0.3 seconds, and the limit leaves a little room below that.
  EXPECT_GT(engine::Clock::RealTime() - asked, 0.25);
  EXPECT_EQ(engine::WebRequest::InFlight(), 0);

  // Once answered, frames are as quick as they can be again.
  const auto before = std::chrono::steady_clock::now();
  Play("wait 10");
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
}

}  // namespace

/*
 * Drives coroutines and delayed calls through simulated frames and checks on which frame each wait
 * ends. Actor's routines append the current frame number between waits, and the tests compare that
 * list with the expected frames. Starting a routine runs it up to its first wait at once;
 * RunFrames, RunSeconds or Application::Step then moves the clock on. Other tests end a routine
 * early, by its own hand or from outside, and check what still runs.
 */
#include <gmock/gmock.h>

#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;

struct Actor : Component {
  std::vector<int64_t> Frames;
  std::function<void()> OnGone;

  void OnDestroyed() override {
    if (OnGone) OnGone();
  }

  void note() { Frames.push_back(Clock::Frame()); }
  Routine instant() { co_return; }
  // Qualified because the member Frames hides the engine function of that name.
  Routine twoFrames() { co_await engine::Frames(2); }

  Routine everyKindOfWait() {
    note();
    co_await Seconds(0);
    note();
    co_await instant();
    note();
    co_await twoFrames();
    note();
    co_await WaitUntil([] { return true; });
    co_await EndOfFrame();
    note();
    co_await RealSeconds(0.1f);
    note();
    co_await Seconds(0.1f);
    note();
  }

  // Both parameters are taken by value, so they live in the coroutine's frame across its waits.
  // The copy of progress also serves as a probe: its use count drops once that frame is freed.
  Routine endsItself(Action end, std::shared_ptr<int> progress) {
    co_await NextFrame();
    end();
    *progress = 1;
    // Code after end() still runs as far as this wait; being resumed from it would set 2.
    co_await NextFrame();
    *progress = 2;
  }

  Routine unseenThenSeen() {
    co_await UnseenFrames(2);
    note();
    co_await NextFrame();
    note();
  }

  Routine exactThenNot() {
    co_await RealSecondsExactly(0.25);
    note();
    co_await SecondsExactly(0.5);
    note();
    co_await RealSeconds(0.25);
    note();
  }

  Routine fails() {
    co_await NextFrame();
    throw std::runtime_error("expected");
  }
};

using RoutineTest = EngineTest;

TEST_F(RoutineTest, EachWaitCostsItsFrames) {
  Clock::TimeScale = 2;
  auto actor = Object::Create("actor")->Add<Actor>();
  actor->StartRoutine(actor->everyKindOfWait());
  RunFrames(20);
  // The first note comes at frame 0, before any wait. Seconds(0) and awaiting a routine that never
  // suspends cost one frame each, twoFrames costs two, and a true WaitUntil followed by EndOfFrame
  // costs none. RealSeconds(0.1f) ignores the scale and takes 6 frames (4 to 10), while
  // Seconds(0.1f) at double pace takes 3 (10 to 13).
  EXPECT_THAT(actor->Frames, ElementsAre(0, 1, 2, 4, 4, 10, 13));
  EXPECT_EQ(RoutineCount(), 0);
}

TEST_F(RoutineTest, UnseenFramesAreTheOnesWaitedThrough) {
  auto actor = Object::Create("actor")->Add<Actor>();
  RunFrames(1);
  actor->StartRoutine(actor->unseenThenSeen());
  std::vector<bool> unseen{IsFrameUnseen()};
  for (int frame = 0; frame < 3; ++frame) {
    RunFrames(1);
    unseen.push_back(IsFrameUnseen());
  }
  EXPECT_THAT(unseen, ElementsAre(true, true, false, false)) << "the frame of the wait and the one after";
  // Started on frame 1, the wait of two ends on frame 3, which is already a seen frame.
  EXPECT_THAT(actor->Frames, ElementsAre(3, 4));
  LeaveFrameUnseen();
  EXPECT_TRUE(IsFrameUnseen());
  RunFrames(1);
  EXPECT_FALSE(IsFrameUnseen());
}

TEST_F(RoutineTest, AnExactWaitTellsWhenItEndsAndEndsThenOutOfTheFramesTurn) {
  auto actor = Object::Create("actor")->Add<Actor>();
  RunFrames(1);
  actor->StartRoutine(actor->exactThenNot());
  RunFrames(3);
  const auto end = SecondsToExactEnd();
  ASSERT_TRUE(end);
  // Three frames of 1/60 s leave 0.2 of the 0.25 s. Stepping by just that remainder must resume
  // the routine.
  EXPECT_NEAR(*end, 0.25 - 3 * kFrame, 1e-5);
  Application::Step(*end);
  EXPECT_THAT(actor->Frames, ElementsAre(Clock::Frame()));

  // Game time at twice the pace ends in half the real time.
  Clock::TimeScale = 2;
  RunFrames(13);
  ASSERT_TRUE(SecondsToExactEnd());
  EXPECT_NEAR(*SecondsToExactEnd(), 0.25 - 13 * kFrame, 1e-5);
  Clock::TimeScale = 0;
  // The scale changes while the wait is running, so the remaining real time has to follow the
  // current scale; at zero the end is never reached and there is no value to return.
  EXPECT_FALSE(SecondsToExactEnd()) << "stopped game time";
  Clock::TimeScale = 2;
  Application::Step(*SecondsToExactEnd());
  EXPECT_EQ(actor->Frames.size(), 2);
  EXPECT_EQ(actor->Frames.back(), Clock::Frame());

  EXPECT_FALSE(SecondsToExactEnd()) << "an ordinary wait ends at a frame's turn";
  RunSeconds(0.3);
  EXPECT_EQ(actor->Frames.size(), 3);
  EXPECT_FALSE(SecondsToExactEnd());
}

TEST_F(RoutineTest, ARoutineMayHideDestroyOrStopItsOwnHost) {
  using End = void (*)(Ref<Actor>);
  // The list type is spelled out so that the three lambdas, each of its own type, convert to one
  // function pointer type.
  for (End end : std::initializer_list<End>{[](Ref<Actor> a) { a->Host()->SetActive(false); },
                                            [](Ref<Actor> a) { Destroy(a->Host()); },
                                            [](Ref<Actor> a) { a->StopAllRoutines(); }}) {
    auto actor = Object::Create("actor")->Add<Actor>();
    auto progress = std::make_shared<int>();
    actor->StartRoutine(actor->endsItself([=] { end(actor); }, progress));
    RunFrames(4);
    EXPECT_EQ(*progress, 1);
    // One owner left means the local variable here; the coroutine's copy is gone.
    EXPECT_EQ(progress.use_count(), 1) << "the routine's frame is freed";
  }
}

TEST_F(RoutineTest, OnlyARoutineThatReachesItsEndCompletes) {
  auto actor = Object::Create("actor")->Add<Actor>();
  std::vector<std::string> completed;
  StartGlobalRoutine(actor->fails(), [&] { completed.push_back("failed"); });
  // Stopped while waiting, before a frame has passed, so its callback must stay silent.
  StartGlobalRoutine(actor->twoFrames(), [&] { completed.push_back("stopped"); }).Stop();
  StartGlobalRoutine(actor->twoFrames(), [&] { completed.push_back("ended"); });
  RunFrames(3);
  EXPECT_THAT(completed, ElementsAre("ended"));
  // The exception from fails() ends up as one logged error and does not escape RunFrames.
  EXPECT_EQ(Log::TakeErrors(), 1);
}

TEST_F(RoutineTest, DelayedCallsSurviveHidingButNotCancellingOrDestruction) {
  auto actor = Object::Create("actor")->Add<Actor>();
  std::vector<std::string> calls;
  for (auto [name, delay] : {std::pair{"kept", 0.1f}, {"cancelled", 0.1f}, {"too late", 1.f}}) {
    // name is copied because the loop variable is gone by the time the call runs.
    actor->Invoke(name, delay, [&calls, name] { calls.push_back(name); });
  }
  actor->CancelInvoke("cancelled");
  actor->Host()->SetActive(false);
  // Destruction at 0.5 s falls between the call due at 0.1 s, which runs although the host is
  // hidden, and the one due at 1 s.
  Destroy(actor, 0.5f);
  RunSeconds(2);
  EXPECT_THAT(calls, ElementsAre("kept"));
}

TEST_F(RoutineTest, DelayedCallsAndDestructionEndOnTheFrameOfTheirFloatDelay) {
  // Each of these rounds up as a float.
  for (float delay : {0.1f, 0.35f, 0.95f, 1.35f}) {
    auto actor = Object::Create("actor")->Add<Actor>();
    // -1 can't equal a due frame, so a call or hook that never ran fails the checks.
    int64_t called = -1, destroyed = -1;
    const int64_t start = Clock::Frame();
    actor->Invoke("call", delay, [&] { called = Clock::Frame() - start; });
    actor->OnGone = [&] { destroyed = Clock::Frame() - start; };
    Destroy(actor->Host(), delay);
    RunSeconds(2);
    // The delays give 6, 21, 57 and 81 frames. The call must still run although its host is
    // destroyed on that same frame.
    const int64_t due = RoundToInt(delay * 60);
    EXPECT_EQ(called, due) << delay;
    EXPECT_EQ(destroyed, due) << delay;
  }
}

}  // namespace

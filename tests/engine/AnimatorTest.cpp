/*
 * Runs an Animator on a small rig with two states, Idle and Hit, joined by the "Attack" trigger
 * and a return at the end of the clip. Events and the exit callback reach a Listener on the same
 * object as messages, so their order can be compared.
 */
#include "engine/animation/Animator.h"

#include <gmock/gmock.h>

#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;

struct Listener : Component {
  std::vector<std::string> Heard;
  void OnMessage(const Message& message) override { Heard.emplace_back(message.name); }
};

class AnimatorTest : public EngineTest {
 protected:
  AnimatorTest() {
    State idle{.name = "Idle",
               .clip = {.length = 1, .loop = true},
               .transitions = {{"Hit", {{"Attack"}}, false, 0}}};
    State hit{.name = "Hit",
              .clip = {.length = 0.5f,
                       .tracks = {{"Arm", Channel::X, {{0, 0}, {0.5f, 10, Ease::Linear}}}},
                       .events = {{0.1f, "first"}, {0.2f, "second"}}},
              .transitions = {{.to = "Idle", .atEnd = true}},
              .onExit = [](Animator& self) { self.Host()->Send({"exit"}); }};
    animator = rig->Add<Animator>(MakeController(std::vector<AnimatorLayer>{{.states = {idle, hit}}}));
  }

  Ref<Object> rig = Object::Create("rig");
  Ref<Object> arm = Object::Create("Arm", rig, {1, 2, 0});
  Ref<Listener> listener = rig->Add<Listener>();
  Ref<Animator> animator;
};

TEST_F(AnimatorTest, EventsFireOnceInOrderAtAnySpeed) {
  // At a speed of 1e10 one frame passes over the whole half-second clip, and both events must
  // still come before the exit. In the third pair the time scale brings the product back to 1.
  for (auto [speed, timeScale] : {std::pair{1.f, 1.f}, {1e10f, 1.f}, {1e10f, 1e-10f}}) {
    animator->Speed = speed;
    Clock::TimeScale = timeScale;
    animator->SetTrigger("Attack");
    RunSeconds(2);
    // Empties the list as it reads it, so the next round starts with nothing heard.
    EXPECT_THAT(std::exchange(listener->Heard, {}), ElementsAre("first", "second", "exit")) << speed;
  }
}

TEST_F(AnimatorTest, ATriggerWaitsForItsTurnAndAnInterruptionStillExits) {
  animator->SetTrigger("Attack");
  // Stops between the events at 0.1 and 0.2, so "second" must not be heard.
  RunSeconds(0.15);
  // Hit has no transition for this trigger, so it stays set until Idle, reached by Play, takes it
  // on the next frame.
  animator->SetTrigger("Attack");
  animator->SetTrigger("Unknown");
  animator->Play("Idle");
  EXPECT_THAT(listener->Heard, ElementsAre("first", "exit"));
  RunFrames(1);
  EXPECT_EQ(animator->CurrentState().name, "Hit");
}

TEST_F(AnimatorTest, ThePoseIsRelativeAndLeavesOtherChannelsToTheGame) {
  animator->SetTrigger("Attack");
  RunSeconds(0.25);
  animator->Pose();
  // Copied while the arm is out of its rest position; the copy must still know the rest position
  // to return to at the end.
  auto copy = Clone(animator);
  arm->Translate({0, 5, 0});
  animator->Pose();
  // Halfway through the clip the track gives 5, added to the arm's own x of 1. No track drives y,
  // so the game's move from 2 to 7 stays.
  EXPECT_NEAR(arm->LocalPosition().x, 6, 1e-4);
  EXPECT_EQ(arm->LocalPosition().y, 7);

  copy->Play("Idle");
  copy->Pose();
  EXPECT_EQ(copy->Host()->Find("Arm")->LocalPosition(), Vec3(1, 2, 0));
}

}  // namespace

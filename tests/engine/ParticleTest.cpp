/*
 * Runs particle systems for set spans of time, then checks their state, the number of quads drawn
 * or the colour at a point. Effects start by themselves once made, and some hang below another to
 * show what Play, Stop, Clear and IsAlive do to a whole tree.
 */
#include "engine/particles/ParticleSystem.h"
#include "support/DrawingTest.h"

namespace engine {
namespace {

class Particles : public DrawingTest {
 protected:
  static Ref<ParticleSystem> Make(Emitter emitter, Ref<Object> parent = nullptr) {
    return Object::Create("Effect", parent)->Add<ParticleSystem>(std::move(emitter));
  }
  // The comma makes the shot come first, as the counts are those of the latest drawing.
  static int Drawn() { return Shot(), Screen::Counts().quads; }
};

TEST_F(Particles, AnEffectLastsUntilItsLastParticleDiesAtItsOwnSpeed) {
  const auto effect = Make({.duration = 1, .rate = 60, .lifetime = 0.5f});
  Make({.duration = 0.1f, .delay = 1, .burst = 1, .lifetime = 1}, effect->Host());
  // The parent runs twice as fast: its last particle is born by 1 and dies by 1.5, which is 0.75
  // seconds here. The child keeps its own speed, bursts at 1 and dies at 2. So IsPlaying, which
  // leaves the child out, ends between 0.7 and 0.8, and IsAlive, which counts it, between 1.9 and
  // 2.1.
  effect->SimulationSpeed = 2;
  RunSeconds(0.7);
  EXPECT_TRUE(effect->IsPlaying());
  RunSeconds(0.1);
  EXPECT_FALSE(effect->IsPlaying());
  RunSeconds(1.1);
  EXPECT_TRUE(effect->IsAlive());
  RunSeconds(0.2);
  EXPECT_FALSE(effect->IsAlive());
}

TEST_F(Particles, EachBurstComesOnceAndStopLetsItLive) {
  const auto effect =
      Make({.duration = 0.5f, .loops = true, .burst = 3, .bursts = {{0.25f, 10}}, .lifetime = 9});
  Make({.loops = true, .burst = 100, .lifetime = 9}, effect->Host());
  effect->Play();  // on top of playing by itself
  RunSeconds(0.6);
  // 3 at the start, 10 at 0.25 and 3 as the loop begins again at 0.5, with the child's 100. The
  // second Play must not add a burst.
  EXPECT_EQ(Drawn(), 116);
  effect->Stop();
  RunSeconds(2);
  effect->Emit(4);
  EXPECT_EQ(Drawn(), 120);
  effect->Clear();
  EXPECT_FALSE(effect->IsAlive());

  effect->Play();
  RunFrames(1);
  EXPECT_EQ(Drawn(), 103);
  effect->Host()->SetActive(false);
  effect->Play();
  EXPECT_FALSE(effect->IsPlaying());
}

TEST_F(Particles, ALoopIsFullAtOnceWhenPrewarmedAndSurvivesAnySpeed) {
  const auto rain = Make({.loops = true, .prewarms = true, .rate = 50, .lifetime = 2});
  // 50 a second living 2 seconds make 100. The last round returns to normal speed to show that an
  // infinite step leaves nothing broken behind.
  for (float speed : {1.0f, 1e10f, INFINITY, 1.0f}) {
    rain->SimulationSpeed = speed;
    RunFrames(1);
    EXPECT_NEAR(Drawn(), 100, 2) << speed;
  }
}

TEST_F(Particles, OnlyRealTimeEffectsGoOnWhileTheGameIsHeld) {
  Clock::TimeScale = 0;
  const auto held = Make({.burst = 1}), running = Make({.realTime = true, .burst = 1});
  RunSeconds(2);
  EXPECT_TRUE(held->IsPlaying());
  EXPECT_FALSE(running->IsPlaying());
}

TEST_F(Particles, TheyFallDownTheScreenAndKeepTheirStartColour) {
  const auto effect = Make(
      {.burst = 1, .lifetime = 9, .direction = 0, .speed = 2, .gravity = 8, .size = 0.3f, .color = kRed});
  // The turn sends the particle left, 2 in a second, but does not turn gravity, which takes it 8 /
  // 2 = 4 down the screen.
  effect->Host()->SetLocalRotation(180);
  RunSeconds(1);
  effect->Main.color = kBlue;
  EXPECT_EQ(ColourAt({-2, -4}), "ff0000");
}

TEST_F(Particles, ATrailStaysAlongThePathWhileLocalParticlesFollow) {
  // Two per unit lie 0.5 apart, and a size of 0.6 leaves no gap between them.
  const auto trail = Make({.ratePerDistance = 2, .worldSpace = true, .size = 0.6f, .color = kGreen});
  Make({.burst = 1, .color = kRed}, trail->Host());
  trail->Host()->SetPosition({0, 6, 0});
  RunFrames(1);
  trail->Host()->SetPosition({3, 6, 0});
  for (float y : {0.5f, 3.0f, 6.0f}) EXPECT_EQ(ColourAt({0, y}), "00ff00") << y;
  EXPECT_EQ(ColourAt({3, 6}), "ff0000");
}

}  // namespace
}  // namespace engine

/*
 * Follows effects from their start to their end, either back into a pool or destroyed, on
 * simulated time of sixty frames a second. The template below fixes the lifetime, so each test can
 * ask for the exact moment an effect must still be there and the moment it must be gone. Replays,
 * stops, delayed starts and a destroyed parent all try to end an effect twice, late or not at all.
 */
#include "core/fx/DeactiveFXPool.h"
#include "core/fx/FXDestroySelf.h"
#include "engine/particles/ParticleSystem.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class EffectTest : public EngineTest {
 protected:
  // Its lifetime is (1 + 0.5) / 2 + 0.1 = 0.85 seconds.
  template <class Effect>
  static Ref<Effect> MakeTemplate(bool loops = false) {
    auto root = Object::CreateTemplate("Effect");
    root->Add<ParticleSystem>(Emitter{.duration = 1, .loops = loops, .burst = 3, .lifetime = {0.2f, 0.5f}})
        ->SimulationSpeed = 2;
    return root->Add<Effect>();
  }

  // The pool starts with one effect and grows by one, so a total still at 1 proves that the same
  // object was used again.
  static Ref<DeactiveFXPool> MakePool(bool loops = false) {
    auto pool = Object::Create("Pool")->Add<DeactiveFXPool>();
    pool->Initialize(MakeTemplate<FXDeactiveSelf>(loops), 1, 1);
    return pool;
  }
};

TEST_F(EffectTest, APooledEffectComesBackOnceAndAReplayRestartsItsCountdown) {
  const auto pool = MakePool();
  const auto effect = pool->PopObj({3, 4});
  RunSeconds(1);
  EXPECT_FLOAT_EQ(effect->Play(), 0.85f);
  // An untouched effect goes back after 1.35 seconds, which would be 0.35 after this replay. Being
  // active 1.3 seconds later shows that the countdown began anew.
  RunSeconds(1.3);
  EXPECT_TRUE(effect->Host()->ActiveSelf());
  RunSeconds(0.1);
  EXPECT_FALSE(effect->Host()->ActiveSelf());

  EXPECT_EQ(pool->PopObj({0, 0}), effect);
  effect->StopImmediatley();
  RunSeconds(2);
  EXPECT_EQ(pool->ActiveCount(), 0);
  EXPECT_EQ(pool->AllCount(), 1);
}

// To the frame: 1.35 s for the pooled one, 0.85 + 0.1 s for the one that destroys itself.
TEST_F(EffectTest, EffectsEndOnTheFrameTheirLifetimeGives) {
  const auto pooled = MakePool()->PopObj({0, 0});
  const auto oneShot = Clone(MakeTemplate<FXDestroySelf>(), Object::Create("Beast"));
  oneShot->Play();
  RunFrames(56);
  EXPECT_TRUE(oneShot);
  RunFrames(1);
  EXPECT_FALSE(oneShot);
  // 0.95 seconds are 57 frames and 1.35 seconds are 81, so this stops at frame 80, one short of
  // the return.
  RunFrames(80 - 57);
  EXPECT_TRUE(pooled->Host()->ActiveSelf());
  RunFrames(1);
  EXPECT_FALSE(pooled->Host()->ActiveSelf());
}

TEST_F(EffectTest, ALoopEndsOnlyWhenStopped) {
  const auto pool = MakePool(/*loops=*/true);
  const auto effect = pool->PopObj({0, 0});
  RunSeconds(5);
  effect->Stop();
  RunSeconds(1.3);
  EXPECT_EQ(pool->ActiveCount(), 1);
  RunSeconds(0.1);
  EXPECT_EQ(pool->ActiveCount(), 0);
}

TEST_F(EffectTest, DelayedPlaysShowNothingEarlyAndShareTheFirstStart) {
  int calls = 0;
  const auto effect = MakePool()->PopObjRandomDelay({0, 0}, 0.2f, 0.2f, [&] { ++calls; });
  effect->PlayRandomDelay(1, 1, [&] { ++calls; });
  RunSeconds(0.1);
  EXPECT_FALSE(effect->FX()->IsPlaying());
  RunSeconds(0.15);
  EXPECT_EQ(calls, 2);
  // The shared start at 0.2 seconds ends at 1.55, and this checks at 1.65. A second start at 1
  // second would have kept the effect active until 2.35.
  RunSeconds(1.4);
  EXPECT_FALSE(effect->Host()->ActiveSelf()) << "the second start was to be cancelled";
}

TEST_F(EffectTest, AOneShotAnnouncesItsEndOnceHoweverItEnds) {
  for (bool cutShort : {false, true}) {
    const auto parent = Object::Create("Beast");
    const auto effect = Clone(MakeTemplate<FXDestroySelf>(), parent);
    int finishes = 0;
    effect->OnFinishFX().Subscribe([&] { ++finishes; });
    effect->Play();
    // Destroying the parent takes the effect with it before its time, and the end must still be
    // announced, once.
    if (cutShort) Destroy(parent);

    RunSeconds(0.9);
    EXPECT_EQ(bool(effect), !cutShort);
    RunSeconds(0.1);
    EXPECT_FALSE(effect);
    EXPECT_EQ(finishes, 1);
  }
}

TEST_F(EffectTest, TheMergeSparksMeetBurstAndReturn) {
  const auto root = Object::CreateTemplate("Merge");
  const auto merge = root->Add<FXLobbyAutoUnion>();
  // The parts must not play by themselves, or the final burst would already be running before the
  // sparks have met.
  for (auto* part : {&merge->Burst_FX_A, &merge->Burst_FX_B, &merge->FX_A, &merge->FX_B, &merge->FX_Final}) {
    *part = Object::Create("Part", root)
                ->Add<ParticleSystem>(
                    Emitter{.duration = 0.5f, .playsOnEnable = false, .burst = 1, .lifetime = 0.5f});
  }
  const auto pool = Object::Create("Pool")->Add<DeactiveFXPool_AutoUnion>();
  pool->Initialize(merge, 1, 1);

  // The gap of 20 shrinks by a sixth each frame, and is under 0.5 after 21.
  const auto effect = pool->PopObj({-8, 5}, {12, 5}, {2, 5});
  RunFrames(21);
  EXPECT_FALSE(effect->FX_Final->IsPlaying());
  RunFrames(1);
  EXPECT_TRUE(effect->FX_Final->IsPlaying());
  // Each spark is half the gap from the middle: 20 shrunk 21 times is about 0.43, so about 0.22
  // remains.
  EXPECT_NEAR(effect->FX_A->Host()->Position().x, 2, 0.25);
  RunSeconds(1.1);
  EXPECT_EQ(pool->ActiveCount(), 0);
}

}  // namespace

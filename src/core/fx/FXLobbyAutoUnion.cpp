/*
 * Draws two sparks from their starting points to a common one, then plays the final burst there.
 * Play() only places the parts; the routine moves the sparks frame by frame and schedules the
 * hiding.
 */
#include "core/fx/FXLobbyAutoUnion.h"

#include "engine/particles/ParticleSystem.h"

using namespace engine;

void FXLobbyAutoUnion::Play(Vec2 a, Vec2 b, Vec2 final) {
  // Hidden while they jump, so that they leave no trail from where they last were.
  for (auto spark : {FX_A, FX_B}) spark->Host()->SetActive(false);
  for (auto part : {FX_A, Burst_FX_A}) part->Host()->SetPosition({a, 0});
  for (auto part : {FX_B, Burst_FX_B}) part->Host()->SetPosition({b, 0});
  StartRoutine(LaunchFinalFX(final));
}

Routine FXLobbyAutoUnion::LaunchFinalFX(Vec2 final) {
  constexpr float kPull = 10;
  constexpr float kNearEnough = 0.5f;

  // Lets a frame pass with the sparks hidden at their new places.
  co_await NextFrame();
  for (auto spark : {FX_A, FX_B}) spark->Host()->SetActive(true);
  for (auto part : {Burst_FX_A, Burst_FX_B, FX_A, FX_B}) part->Play();

  float distance;
  do {
    distance = 0;
    for (auto spark : {FX_A, FX_B}) {
      // Covers a share of the remaining way each frame. At 0.02 seconds a frame the share is 0.2,
      // so two sparks 3 units away have 4.8 left between them after one frame and about 0.41 after
      // twelve, which ends the loop.
      Vec2 place = Lerp(Vec2(spark->Host()->Position()), final, Clock::RealDelta() * kPull);
      spark->Host()->SetPosition({place, 0});
      distance += glm::distance(place, final);
    }
    co_await NextFrame();
  } while (distance > kNearEnough);

  FX_A->Stop();
  FX_B->Stop();
  FX_Final->Play();
  // Waits for the last particle: one born at the end of the duration may still live for the
  // longest lifetime.
  Invoke("DeactiveSelf", FX_Final->Main.duration + FX_Final->Main.lifetime.max, [this] { DeactiveSelf(); });
}

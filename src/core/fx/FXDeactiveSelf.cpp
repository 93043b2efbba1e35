/*
 * Takes a particle effect from shown to hidden on timers, ready for the next use. Play() and
 * Emit() cancel what was scheduled before and, unless the system loops, schedule DeactiveSelf().
 * Stop() schedules it for looping systems too, and StopImmediatley() calls it at once.
 * DeactiveSelf() announces the finish, then hides the host.
 */
#include "core/fx/FXDeactiveSelf.h"

#include "core/fx/Lifetime.h"

void FXDeactiveSelf::OnCreated() {
  if (isInitialized) return;
  Initialize();
  Host()->SetActive(false);
}

void FXDeactiveSelf::Initialize() {
  fx = Host()->Get<engine::ParticleSystem>();
  isInitialized = true;
}

Ref<engine::ParticleSystem> FXDeactiveSelf::FX() {
  if (!isInitialized) Initialize();
  return fx;
}

float FXDeactiveSelf::Play() {
  show();
  // Otherwise a timer from the last showing would hide this one: with a lifetime of 1 second, a
  // replay at 1.2 would be cut off at 1.5 instead of lasting until 2.7.
  CancelInvoke();
  fx->Play();
  float lifetime = EffectLifetime(*fx);
  if (!fx->Main.loops) finishAfter(lifetime);
  // Cleared before it runs, so the callback may set a new OnPlay for the next time.
  engine::Call(std::exchange(OnPlay, nullptr));
  return lifetime;
}

float FXDeactiveSelf::Emit(int count) {
  show();
  CancelInvoke();
  fx->Emit(count);
  float lifetime = EffectLifetime(*fx);
  if (!fx->Main.loops) finishAfter(lifetime);
  return lifetime;
}

void FXDeactiveSelf::PlayRandomDelay(float minDelay, float maxDelay, Action onPlay) {
  show();
  // Being shown may have started the particles ahead of their time.
  if (!IsInvoking("DeactiveSelf")) {
    fx->Stop();
    fx->Clear();
  }
  float delay = engine::Random::Range(minDelay, maxDelay);
  // Keeps a callback that was set already and runs it before the new one.
  OnPlay = [earlier = OnPlay, onPlay] {
    engine::Call(earlier);
    engine::Call(onPlay);
  };
  Invoke("Play", delay, [this] { Play(); });
}

void FXDeactiveSelf::Stop() {
  CancelInvoke();
  FX()->Stop();
  finishAfter(EffectLifetime(*fx));
}

void FXDeactiveSelf::StopImmediatley() {
  CancelInvoke();
  FX()->Stop();
  fx->Clear();
  DeactiveSelf();
}

void FXDeactiveSelf::DeactiveSelf() {
  onFinishFXMIC.Say();
  Host()->SetActive(false);
}

void FXDeactiveSelf::show() {
  // First, or an effect that has never been shown would hide itself again as it wakes.
  if (!isInitialized) Initialize();
  Host()->SetActive(true);
}

void FXDeactiveSelf::finishAfter(float lifetime) {
  constexpr float kLinger = 0.5f;
  Invoke("DeactiveSelf", lifetime + kLinger, [this] { DeactiveSelf(); });
}

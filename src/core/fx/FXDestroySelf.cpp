/*
 * Plays a cloned effect once, announces its end and then destroys the host. Natural ends and both
 * kinds of stop lead to DestroySelf().
 */
#include "core/fx/FXDestroySelf.h"

#include "core/fx/Lifetime.h"

float FXDestroySelf::Play() {
  Host()->SetActive(true);
  fx = Host()->Get<engine::ParticleSystem>();
  fx->Play();
  float lifetime = EffectLifetime(*fx);
  if (!fx->Main.loops) Invoke("DestroySelf", lifetime, [this] { DestroySelf(); });
  return lifetime;
}

void FXDestroySelf::Stop() {
  auto particles = Host()->Get<engine::ParticleSystem>();
  particles->Stop();
  Invoke("DestroySelf", EffectLifetime(*particles), [this] { DestroySelf(); });
}

void FXDestroySelf::StopImmediatley() {
  // Empty before Play() and after DestroySelf(), so an effect that is not playing is left alone.
  if (!fx) return;
  CancelInvoke();
  fx->Stop();
  fx->Clear();
  DestroySelf();
}

void FXDestroySelf::DestroySelf() {
  constexpr float kGrace = 0.1f;

  announceFinish();
  fx = nullptr;
  engine::Destroy(Host(), kGrace);
}

void FXDestroySelf::announceFinish() {
  // OnDestroyed() comes here again after DestroySelf(). The flag is set before the listeners run,
  // so that nothing they do can announce the end twice.
  if (!std::exchange(isCallSay, true)) onFinishFXMIC.Say();
}

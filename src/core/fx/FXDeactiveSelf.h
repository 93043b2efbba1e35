// An effect that switches itself off when its particles have died, so that it can be used again. It sits
// beside the particle system whose lifetime counts, and starts hidden. A looping one has to be stopped.
#pragma once

#include "data/Broadcaster.h"
#include "engine/Engine.h"

namespace engine {
class ParticleSystem;
}

class FXDeactiveSelf : public engine::Component {
 public:
  // Run once, by the next Play().
  Action OnPlay;

  void Initialize();
  Ref<engine::ParticleSystem> FX();
  Broadcaster<>& OnFinishFX() { return onFinishFXMIC.Broadcaster(); }

  // These two return the lifetime in game seconds.
  float Play();
  float Emit(int count);
  void PlayRandomDelay(float minDelay, float maxDelay, Action onPlay = {});
  // Lets the living particles die first.
  void Stop();
  virtual void StopImmediatley();
  void DeactiveSelf();

  void OnCreated() override;

 private:
  void show();
  void finishAfter(float lifetime);

  Broadcaster<>::MIC onFinishFXMIC;
  Ref<engine::ParticleSystem> fx;
  bool isInitialized = false;
};

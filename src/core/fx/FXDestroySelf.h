// An effect that is cloned for one showing and destroys itself when its particles have died. It sits beside
// the particle system whose lifetime counts. A looping one has to be stopped.
#pragma once

#include "data/Broadcaster.h"
#include "engine/Engine.h"

namespace engine {
class ParticleSystem;
}

class FXDestroySelf : public engine::Component {
 public:
  // Said exactly once, however the effect ends.
  Broadcaster<>& OnFinishFX() { return onFinishFXMIC.Broadcaster(); }

  // Returns the lifetime in game seconds.
  float Play();
  // Lets the living particles die first.
  void Stop();
  virtual void StopImmediatley();
  void DestroySelf();

  void OnDestroyed() override { announceFinish(); }

 private:
  void announceFinish();

  Broadcaster<>::MIC onFinishFXMIC;
  bool isCallSay = false;
  // Set only while it plays.
  Ref<engine::ParticleSystem> fx;
};

// Marks a circle that a beast carries as a child, so that a stage change can find and remove it.
class FXCircleMarker : public engine::Component {};
class FXCircleByAttackSpeedUpMaker : public FXCircleMarker {};

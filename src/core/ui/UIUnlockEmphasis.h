// The burst of sparkles that draws the eye to a button.
#pragma once

#include "engine/Engine.h"

namespace engine {
class ParticleSystem;
}

class UIUnlockEmphasis : public engine::Component {
 public:
  Ref<engine::ParticleSystem> FX;

  // Hides itself afterwards.
  void Play();
  void Stop();
  // Destroys itself afterwards.
  void OneTimePlay();
  void OnFinishOneTime() { engine::Destroy(Host()); }

 private:
  void show();
};

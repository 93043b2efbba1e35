// The automatic merge: two sparks fly from the parents to where the new beast appears, and burst there.
#pragma once

#include "engine/Engine.h"

namespace engine {
class ParticleSystem;
}

class FXLobbyAutoUnion : public engine::Component {
 public:
  Ref<engine::ParticleSystem> Burst_FX_A, Burst_FX_B;
  Ref<engine::ParticleSystem> FX_A, FX_B;
  Ref<engine::ParticleSystem> FX_Final;

  Action OnComplete = [] {};

  void Play(Vec2 a, Vec2 b, Vec2 final);
  void DeactiveSelf() { engine::Call(OnComplete); }

 private:
  engine::Routine LaunchFinalFX(Vec2 final);
};

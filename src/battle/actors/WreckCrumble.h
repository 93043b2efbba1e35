// Sinks one part of a wreck by itself, when a clip sends "StartCrumble".
#pragma once

#include "engine/Engine.h"

namespace engine {
class Animator;
}

class WreckCrumble : public engine::Component {
 public:
  Ref<engine::Animator> Animator;

  void Initialize(Ref<Object> debris) { debrisObj = debris; }
  void StartCrumble();

  void OnStart() override;
  void OnMessage(const engine::Message& message) override;

 private:
  engine::Routine crumble(float crumbleTargetY);

  Ref<Object> debrisObj;
  float crumbleSpeed = 0.05f;
};

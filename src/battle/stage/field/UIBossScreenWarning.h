// The alarm that covers the battle before a new main boss. It sits beside its animator, whose "Intro" state
// has the events PlayIntroSound, PlayBeepSound and, last, End.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

class UIBossScreenWarning : public engine::Component {
 public:
  Ref<engine::Animator> Screen;

  void Play();
  void PlayIntroSound();
  void PlayBeepSound();
  void End();

  void OnCreated() override { End(); }
  void OnMessage(const engine::Message& message) override;
};

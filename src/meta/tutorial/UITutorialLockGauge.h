// A gauge on which to practise the hold that locks a beast. It fills while the finger stays still on it.
#pragma once

#include "engine/Engine.h"

namespace engine {
class Animator;
class Slider;
}  // namespace engine

class UITutorialLockGauge : public engine::Component {
 public:
  Ref<engine::Animator> SelfAnim, Fail;
  // Both show the seconds held.
  Ref<engine::Slider> GaugeBar, Circle;

  // Every hold ends this way, however long it was.
  void LockFail();

  void OnEnabled() override;
  void OnUpdate() override;

 private:
  void show(float seconds);

  float elapsedTime = 0;
  bool touched = false;
  Vec2 lockCheckPos{0};
};

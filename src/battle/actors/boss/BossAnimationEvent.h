// It sits beside a boss's animator and passes the blows of its attack clips on to the boss above. The General
// has a relay of its own (BossGeneral.h).
#pragma once

#include "engine/scene/Object.h"

class BossAnimationEvent : public engine::Component {
 public:
  // Where the two blows land.
  Ref<Object> ContactorA, ContactorB;

  void Attack1HitEvent();
  void Attack2HitEvent();

  void OnMessage(const engine::Message& message) override;
};

// These sit beside a boss's animator and pass the events of its attack clips on to the boss above.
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

class BossGeneralAnimationEvent : public engine::Component {
 public:
  void OnMessage(const engine::Message& message) override;
};

// Passes the events of a beast's clips on to the beast, each with the point of the body at which it happens.
#pragma once

#include "engine/scene/Component.h"

class Beast;

class BeastAnimationEvent : public engine::Component {
 public:
  Ref<Object> ContactorA, ContactorB;
  Ref<Object> FootA, FootB;

  void OnMessage(const engine::Message& message) override;

 private:
  static void landFoot(Beast& beast, const Object& foot);
};

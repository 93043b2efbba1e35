// Gives the finger to colliders. One takes a press and keeps it until the release; widgets do not block it.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

struct ColliderTouch {
  // The nearest collider under that point, through the deepest camera that sees one.
  static Ref<Collider> Pick(Vec2 screen);

  static void Dispatch();
  // A finger that is down and that no collider took comes down afresh where it is: for a press that was held
  // up by something that has since given way to it.
  static void PressAgain();
};

// While one of these is live, no collider takes a new press.
class ColliderShield : public Component {
 public:
  static bool IsUp() { return raised > 0; }

  void OnEnabled() override { ++raised; }
  void OnDisabled() override { --raised; }

 private:
  static inline int raised = 0;
};

}  // namespace engine

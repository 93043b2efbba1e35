// Times a hit by a curve in place of a clip event. It sits beside the animator, whose parent is told
// "HitTarget" once a swing, as the curve passes its peak.
#pragma once

#include <vector>

#include "engine/animation/Controller.h"
#include "engine/scene/Component.h"

class Attack1StateBehaviour : public engine::Component {
 public:
  // Over the share of the state's length that has passed.
  std::vector<engine::Key> attackCurve;

  // Makes that state drive the behaviour of whichever rig plays it.
  static void HookInto(engine::State& state);

 private:
  void update(float stateLength);

  float elapsedTime = 0;
  bool isCommandPlayEffect = false;
};

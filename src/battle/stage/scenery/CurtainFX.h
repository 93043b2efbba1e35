// The curtain behind which a stage is rebuilt. It fades in real time, and holds still while the game is
// paused.
#pragma once

#include "engine/Engine.h"

namespace engine {
class SpriteRenderer;
}

class CurtainFX : public engine::Component {
 public:
  // Closed, and open.
  Color TargetColor = engine::kBlack;
  Color oriColor = engine::kClear;

  // To be run by another component: the curtain hides itself.
  engine::Routine StageClosing();
  engine::Routine StageOpening();
  engine::Routine BossStageOpening();
  void ForceClosing();

 private:
  static constexpr float speed = 5;

  Ref<engine::SpriteRenderer> curtain() const;
  void fadeTowards(Color goal);
  engine::Routine open(float clearEnough);
};

// Sounds the alarm, once, when the team comes near a main boss that has never been beaten. The map generator
// adds it to that stage's map.
#pragma once

#include "engine/Engine.h"

class BossWarningFXHandler : public engine::Component {
 public:
  void Initialize();
  void DetectWarningFXPlay();
  void AllStop();

 private:
  engine::Routine detect();
  bool isTeamNear() const;

  Vec3 warningDetectPos{0};
  bool isStartWarningFX = false;
};

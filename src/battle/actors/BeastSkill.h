// One battle beast's skill, and how far it has got with it on this stage.
#pragma once

#include <memory>
#include <vector>

#include "battle/stage/SkillTrySpotInfo.h"
#include "data/BeastSkillAttr.h"
#include "engine/base/Action.h"

struct ProjectileAttr;

struct BeastSkill {
  // The beast's own copy of the stage's spots.
  std::vector<SkillTrySpotInfo> TrySpots;
  BeastSkillAttr Attribute;
  // A beam that the beast is holding.
  std::shared_ptr<::ProjectileAttr> ProjectileAttr;
  // The skill is running or its effect lasts. Meanwhile it is not started again.
  bool IsSkillOn = false;
  Action OnSkillFinish = [] {};

  bool IsOn(eSkillType type) const { return IsSkillOn && Attribute.SkillType == type; }
  // Cuts the held beam off, if there is one.
  void ForceRelease();
};

// The battle as the game data sees it: the speed-up icons of the HUD, once there is a battle to show them,
// the wreck generator's wrecks, the lane slots' stamina gauges, and the battle beasts and wrecks themselves.
#pragma once

#include "data/FloorsAbove.h"

class BattleStageSide : public BattleSide {
 public:
  void MatchSpeedUpIcon(eSpeedUpAcquirePath path, bool isOn) override;
  std::optional<float> LeftmostLiveWreckMaxHP() const override;
  void ReloadBattleBeastStamina() override;
  void CompleteSkillAttr(BeastSkillAttr& attr, int beastID) const override;
  std::string SkillHitSoundName(eSkillType type) const override;
};

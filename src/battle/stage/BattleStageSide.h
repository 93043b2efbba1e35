// The battle as the game data sees it: the buff icons of the HUD, once there is a battle to show them, and
// the wreck generator's wrecks.
#pragma once

#include "data/FloorsAbove.h"

class BattleStageSide : public BattleSide {
 public:
  void MatchSpeedUpIcon(eSpeedUpAcquirePath path, bool isOn) override;
  void MatchGoldBuffIcon(bool isOn) override;
  std::optional<float> LeftmostLiveWreckMaxHP() const override;
};

// The two skills that strengthen the whole team until the stage ends. There is one,
// GameHost::BattleBuffInfos.
#pragma once

class BattleBuffInfos {
 public:
  bool IsOnOffensePowerUpWhole = false;
  // The caster's constant, by which every beast's power is multiplied meanwhile.
  float OffensePowerUpWholeRatio = 1;
  bool IsOnAttackGoldUpWhole = false;

  // For the stage change: a caster that has left the team is not there to end its own buff.
  void Clear() { *this = {}; }
};

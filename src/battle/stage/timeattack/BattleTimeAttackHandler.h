// Shows every stage change to the time attack, and tells the player and the leaderboard what came of it.
#pragma once

#include "battle/stage/timeattack/TimeAttack.h"

class UITimeAttack;

class BattleTimeAttackHandler {
 public:
  void Initialize();
  void Prepare() { ListenToStageChangeEvent(eStageChangeType::BattleStart); }
  // BattleStart comes on the new stage, and every other type on the one that is being left.
  void ListenToStageChangeEvent(eStageChangeType type);

 private:
  void process(const TimeAttackEventData& event) const;

  TimeAttack timeAttackExecutors;
  TimeAttackProxy m_iCurrentTimeAttack{timeAttackExecutors};
  Ref<UITimeAttack> uiTimeAttack;
};

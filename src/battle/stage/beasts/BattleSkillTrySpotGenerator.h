// The places on the way to each wreck at which a walking beast may use its skill.
#pragma once

#include <vector>

#include "battle/stage/SkillTrySpotInfo.h"

enum class eSkillTrySpotOrder { WreckFar, WreckNear };

class BattleSkillTrySpotGenerator {
 public:
  void Initialize() { skillTrySpotInfos.clear(); }
  // After the wrecks and the boss have been placed.
  void Prepare();
  void ListenToStageChangeEvent();

  // Fresh copies, from left to right: each beast checks off its own.
  std::vector<SkillTrySpotInfo> SkillTrySpotInfos() const { return skillTrySpotInfos; }

 private:
  static constexpr float FAR_WRECK_OFFSET = -40;
  static constexpr float NEAR_WRECK_OFFSET = -18;

  void addSpot(eSkillTrySpotOrder order, float x);

  std::vector<SkillTrySpotInfo> skillTrySpotInfos;
};

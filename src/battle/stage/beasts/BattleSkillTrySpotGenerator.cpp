/*
 * Turns the wreck list into two skill spots per wreck, each with its own skill filter. Prepare
 * appends without clearing, so the list must be empty before it runs; a stage change sees to that
 * itself.
 */
#include "battle/stage/beasts/BattleSkillTrySpotGenerator.h"

#include "battle/actors/Wreck.h"
#include "battle/stage/field/BattleWreckGenerator.h"
#include "battle/stage/flow/GameHostBattle.h"

void BattleSkillTrySpotGenerator::Prepare() {
  // The first wreck's far spot would lie off screen.
  constexpr float kFirstFarSpot = 5;

  for (const auto& wreck : GameHost::BattleWreckGenerator->GenerateWrecks) {
    const float x = wreck->Position().x;
    // An empty list marks the first wreck. A later wreck at x = 60 gets its far spot at 20 and its
    // near one at 42.
    addSpot(eSkillTrySpotOrder::WreckFar, skillTrySpotInfos.empty() ? kFirstFarSpot : x + FAR_WRECK_OFFSET);
    addSpot(eSkillTrySpotOrder::WreckNear, x + NEAR_WRECK_OFFSET);
  }
}

void BattleSkillTrySpotGenerator::ListenToStageChangeEvent() {
  skillTrySpotInfos.clear();
  Prepare();
}

void BattleSkillTrySpotGenerator::addSpot(eSkillTrySpotOrder order, float x) {
  using enum eSkillType;
  SkillTrySpotInfo& spot = skillTrySpotInfos.emplace_back(x);
  if (order == eSkillTrySpotOrder::WreckFar) {
    // These would fall short.
    spot.SetSkillFilter({ElectricWave, LaserBeam, ThrowBolt, ThrowRock, PrickleDrop, SlashMu});
  } else {
    // And these need a long run.
    spot.SetSkillFilter({Rush, RushAttack, EnergyWave});
  }
}

/*
 * Derives a tier's stages from its number, finds a stage's tier by trying them in turn, and looks
 * up a tier's leaderboard.
 */
#include "platform/store/TimeAttackData.h"

#include "platform/store/GameServiceIds.h"

std::optional<EntityTimeAttackData> TimeAttackType::GetData(eTimeAttackType type) {
  constexpr int kTierStages = 200;

  if (type < eTimeAttackType::TIER_A || type > eTimeAttackType::TIER_J) return std::nullopt;
  const int last = static_cast<int>(type) * kTierStages;
  // TIER_C is number 3, so it runs from 401 to 600.
  return EntityTimeAttackData{type, last - kTierStages + 1, last};
}

std::optional<EntityTimeAttackData> TimeAttackType::OfStage(int64_t stage) {
  for (const eTimeAttackType type : engine::EnumValues<eTimeAttackType>()) {
    if (const auto tier = GetData(type); tier && tier->Start <= stage && stage <= tier->Finish) return tier;
  }
  return std::nullopt;
}

std::string TimeAttackData::GetLeaderboardID(eTimeAttackType type) {
  // GetData's range check keeps the index between 0 and 9.
  return TimeAttackType::GetData(type) ? GameServiceIds::kTimeAttacks[static_cast<int>(type) - 1].id : "";
}

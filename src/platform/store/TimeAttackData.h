// The ten tiers of 200 stages that are timed, each with a leaderboard of its own.
#pragma once

#include <optional>
#include <string>

#include "engine/base/Enum.h"

ENUM(eTimeAttackType, TIER_NORMAL, TIER_A, TIER_B, TIER_C, TIER_D, TIER_E, TIER_F, TIER_G, TIER_H, TIER_I,
     TIER_J, TIER_NORMAL_END, TIER_SPECIAL, TIER_SPECIAL_END);

// A tier, with its first and its last stage.
struct EntityTimeAttackData {
  static constexpr int UNSET = -1;

  eTimeAttackType Type = eTimeAttackType::TIER_A;
  int Start = UNSET, Finish = UNSET;
};

struct TimeAttackType {
  // Only TIER_A to TIER_J have stages.
  static std::optional<EntityTimeAttackData> GetData(eTimeAttackType type);
  static std::optional<EntityTimeAttackData> OfStage(int64_t stage);
};

struct TimeAttackData {
  // Empty for a tier without stages.
  static std::string GetLeaderboardID(eTimeAttackType type);
};

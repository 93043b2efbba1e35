// The loot chances that a beast's shot carries to the wreck it hits.
#pragma once

class BeastStatus;

struct RewardChance {
  float GoldLootChance = 0;
  float MeatLootChance = 0;
  float CandyLootChance = 0;

  // Defined beside BeastStatus, on the battle's floor.
  static RewardChance CreateRewardChance(const BeastStatus& status);
};

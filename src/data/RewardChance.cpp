/*
 * Takes a beast's loot chances by value, in the struct's field order.
 */
#include "data/RewardChance.h"

#include "battle/actors/BeastStatus.h"

RewardChance RewardChance::CreateRewardChance(const BeastStatus& status) {
  return {status.GoldLootChance(), status.MeatLootChance(), status.CandyLootChance()};
}

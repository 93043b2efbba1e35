/*
 * Looks a beast's stats up in GameDB by its ID and lends a random variation to its speed and its
 * wait. The speed's rate is drawn in the constructor and holds until SetMoveSpeedCondition is
 * called again, so MoveSpeed gives steady values in between. The wait's rate is drawn inside
 * AfterAttack itself, which is why that method is not const.
 */
#include "battle/actors/BeastStatus.h"

#include "core/GameHost.h"
#include "data/GameData.h"
#include "data/RewardChance.h"

using GameHost::GameDB;

BeastStatus::BeastStatus(BeastDataPtr data) : beastData(std::move(data)) {
  // Writing it back brings the lane slots' gauges up to date.
  SetStamina(Stamina());
  SetMoveSpeedCondition();
}

float BeastStatus::Power() const { return GameDB->GetBeastPower(ID()); }
float BeastStatus::Defense() const { return GameDB->GetBeastDefense(ID()); }
float BeastStatus::CriChance() const { return GameDB->GetBeastCriChance(ID()); }
float BeastStatus::CriRate() const { return GameDB->GetBeastCriRatio(ID()); }
float BeastStatus::GoldLootChance() const { return GameDB->GetBeastGoldLootChance(ID()); }
float BeastStatus::GoldLootRate() const { return GameDB->GetBeastGoldLootRatio(ID()); }
float BeastStatus::MeatLootChance() const { return GameDB->GetBeastMeatLootChance(ID()); }
float BeastStatus::CandyLootChance() const { return GameDB->GetBeastCandyLootChance(ID()); }
float BeastStatus::MaxStamina() const { return GameDB->GetBeastMaxStamina(ID()); }

float BeastStatus::AfterAttack() {
  SetAfterAttackCondition();
  // With a rate between -0.35 and 0.35, a base wait of 2 comes out between 1.3 and 2.7.
  return GameDB->GetBeastAfterAttack(ID()) * (1 + assistAfterAttackRate);
}

float BeastStatus::MoveSpeed() const { return GameDB->GetBeastMoveSpeed(ID()) * (1 + assistMoveSpeedRate); }

void BeastStatus::SetAfterAttackCondition() {
  assistAfterAttackRate = engine::Random::Range(-assistAfterAttackMaxRate, assistAfterAttackMaxRate);
}

void BeastStatus::SetMoveSpeedCondition() {
  assistMoveSpeedRate = engine::Random::Range(-assistMoveSpeedMaxRate, assistMoveSpeedMaxRate);
}

RewardChance RewardChance::CreateRewardChance(const BeastStatus& status) {
  // Filled by position, so gold, meat and candy must keep the order of the fields.
  return {status.GoldLootChance(), status.MeatLootChance(), status.CandyLootChance()};
}

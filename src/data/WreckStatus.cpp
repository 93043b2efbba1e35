/*
 * Works out a wreck's drops from its own numbers and the battle's bonuses, which are read from
 * GameDB at each call, so nothing here has to be refreshed when they change.
 */
#include "data/WreckStatus.h"

#include "data/GameData.h"
#include "data/GameHostData.h"

namespace {

float Bonus(eBattleStatus status) { return GameHost::GameDB->BattleStatusDic.At(status); }

}  // namespace

int64_t WreckStatus::DropGold() const {
  const float gold = Bonus(eBattleStatus::WreckDropGoldRatio) * static_cast<float>(CrackTotalGold);
  // A product of 2.5 becomes 2 and 3.5 becomes 4; one too large for int64_t is held at its limit.
  return engine::Saturate<int64_t>(engine::RoundHalfEven(gold));
}

float WreckStatus::DropChanceGold() const { return Bonus(eBattleStatus::WreckDropGoldChance); }

float WreckStatus::DropChanceMeat() const { return Bonus(eBattleStatus::WreckDropMeatChance); }

float WreckStatus::DropChanceCandy() const { return Bonus(eBattleStatus::WreckDropCandyChance); }

Ref<Object> WreckStatus::Template() const { return GameHost::GameDB->FindWreckTemplateByID(ID); }

/*
 * A routine takes the troops of an x range once, shuffles them, and destroys them one by one with
 * growing waits between.
 */
#include "battle/actors/TroopRoutineProxy.h"

#include "battle/actors/Troop.h"
#include "battle/stage/field/BattleTroopGenerator.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "core/Sorter.h"
#include "engine/Engine.h"

void TroopRoutineProxy::Initialize() { troopGenerator = GameHost::BattleTroopGenerator; }

engine::Routine TroopRoutineProxy::burstInTurn(RangeXInfo rangeInfo) {
  auto troops = troopGenerator->FindTroopsInRange(rangeInfo.StartX, rangeInfo.EndX);
  Sorter::RandomSort(troops);
  // The gaps grow, so that the chain starts as a crackle and dies away.
  float delay = 0;
  for (const auto& troop : troops) {
    co_await engine::Seconds(delay);
    // A troop may have died or gone since the list was taken, so it is checked again when its turn
    // comes.
    if (troop && troop->IsWreckAlive()) GameHost::DestroyTroop(troop);
    delay += engine::Random::Range(0.05f, 0.12f);
  }
}

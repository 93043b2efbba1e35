/*
 * Moves a boss through its round. Idle looks for beasts every half second and begins the attack
 * when it sees one. After the attack the boss rests for its AttackDelay, then attacks again or
 * goes back to Idle.
 */
#include "battle/actors/boss/BossStates.h"

#include "battle/actors/boss/Boss.h"
#include "battle/stage/BehaviorScore.h"
#include "battle/stage/beasts/BattleBeastGenerator.h"
#include "battle/stage/flow/GameHostBattle.h"

using enum ePawnState;

BossWatchState::BossWatchState(Ref<Boss> boss) : WreckState(boss), boss(boss) {}

// A state is entered many times, so the clock starts over each time, and the range is taken from
// where the boss stands now.
void BossWatchState::Enter() {
  elapsedTime = 0;
  rangeXInfo = RangeCreator::GetRangeX(eRangePivot::Left, boss->Position().x, boss->AttackDetectRange);
}

bool BossWatchState::hasWaited(float seconds) {
  elapsedTime += engine::Clock::Delta();
  return elapsedTime >= seconds;
}

bool BossWatchState::seesBeasts() const {
  const BattleBeastFinder& finder = *GameHost::BattleBeastGenerator->Finder;
  return !finder.FindBeastsInRange(rangeXInfo.StartX, rangeXInfo.EndX).empty();
}

void BossStateBattle_Idle::Doing() {
  if (!hasWaited(beastDetectTime)) return;
  // Without this reset the search would run every frame after the first half second.
  elapsedTime = 0;
  if (seesBeasts()) beginAttack();
}

void BossStateBattle_Idle::beginAttack() { boss->SetCurrentState(Battle_Attack); }

void BossStateBattle_GreenLight_Idle::beginAttack() {
  const auto& zoomReports = GameHost::BehaviorScore->ZoomInOutScorePeriods;
  boss->OnBehaviorScoreMic.Say(zoomReports.At(eBehaviorState::ToZoomOut_Boss));
  BossStateBattle_Idle::beginAttack();
}

BossStateBattle_LongAttack::BossStateBattle_LongAttack(Ref<Boss> boss) : WreckState(boss), boss(boss) {}

void BossStateBattle_LongAttack::Enter() { boss->Fire(); }

void BossStateBattle_Attack::Enter() {
  BossStateBattle_LongAttack::Enter();
  wreck->SetCurrentState(Battle_AfterAttack);
}

void BossStateBattle_AfterAttack::Doing() {
  // A repeated attack goes past beginAttack, so the zoom report is made only when an attack starts
  // from Idle.
  if (hasWaited(boss->AttackDelay)) boss->SetCurrentState(seesBeasts() ? Battle_Attack : Battle_Idle);
}

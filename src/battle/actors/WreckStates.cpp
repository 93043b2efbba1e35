/*
 * Holds what happens between a wreck's last hit point and its death. Entering Battle_Destroying
 * plays the explosion, fixes the depth to sink to and starts the chain of bursting troops. Doing
 * then lowers the pivot frame by frame, and at the target depth it drops the loot, swaps in the
 * debris and moves on to Battle_Death, which has the stage checked.
 */
#include "battle/actors/WreckStates.h"

#include <fmt/format.h>

#include "battle/actors/Wreck.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "battle/stage/flow/StageChanger.h"
#include "battle/stage/projectile/RangeCreator.h"
#include "core/App.h"
#include "core/assets/FXElements.h"
#include "core/fx/DeactiveFXPool.h"
#include "core/fx/FXDestroySelf.h"
#include "core/sound/SoundSystem.h"
#include "engine/animation/Animator.h"

using engine::Random;

namespace {

// These are too broad for one explosion.
bool IsWideBoss(int id) { return id == 4100301 || id == 4108301 || id == 4109301; }

}  // namespace

WreckState::WreckState(Ref<Wreck> wreck) : FSMState(wreck), wreck(wreck) {}

void WreckStateBattle_Destroying::Enter() {
  wreck->SetAnimatorByDeath(true);
  explode();
  startSinking();
  burstTroops();
}

void WreckStateBattle_Destroying::explode() const {
  constexpr float kBlastGap = 8;

  const Vec3 at = wreck->Position();
  if (!wreck->AreYouBoss()) {
    GameHost::PlaySFX(eSFX_Priority::Normal, fmt::format("Battle_Wreck_Destory{}", Random::Range(1, 4)));
    GameHost::WreckDeathLargeFXPool->PopObj(at);
    return;
  }

  GameHost::PlaySFX(eSFX_Priority::Normal, "Boss_exp");
  const auto blast = App::Instance()->FXElements->bossDeathExpFX;
  // With sides at 1 the loop runs from -1 to 1 and puts blasts at -8, 0 and +8 around the boss;
  // with 0 it runs once, at the centre.
  const int sides = IsWideBoss(wreck->Stat.ID) ? 1 : 0;
  for (int i = -sides; i <= sides; ++i) GameHost::PlayFX(blast, at + Vec3(kBlastGap * i, 0, 0));
}

// Sets speed and acceleration anew on each entry, and measures the target from where the pivot is
// now. A boss sinks twice as deep but starts much faster, so both take roughly two seconds.
void WreckStateBattle_Destroying::startSinking() {
  crumbleTargetY = wreck->PivotTrans->Position().y - (wreck->AreYouBoss() ? 14 : 7);
  crumbleSpeed = wreck->AreYouBoss() ? 2 : 0.05f;
  crumbleAccel = 0.1f;
}

void WreckStateBattle_Destroying::burstTroops() const {
  const float width = wreck->IsBollard() ? 20 : 30;
  GameHost::BurstTroopInRangeByDelayTime(
      RangeCreator::GetRangeX(eRangePivot::Center, wreck->Position().x, width));
}

void WreckStateBattle_Destroying::Doing() {
  if (wreck->PivotTrans->Position().y <= crumbleTargetY) {
    // Loot and debris come before the change of state, so they are already asked for when
    // Battle_Death has the stage checked.
    WreckBreakDropRewards();
    wreck->DebrisObj->SetActive(true);
    wreck->Animator->SetBool("DeathEnd", true);
    wreck->SetCurrentState(ePawnState::Battle_Death);
    return;
  }

  const float dt = engine::Clock::Delta();
  crumbleSpeed += dt * crumbleAccel;
  wreck->PivotTrans->Translate({0, -dt * crumbleSpeed, 0});
  // The acceleration itself grows by 5 per second, so the sinking is hardly visible at first and
  // then rushes.
  crumbleAccel += dt * 5;
}

void WreckStateBattle_Destroying::WreckBreakDropRewards() const {
  constexpr float kMeatFeastChance = 0.1f;
  constexpr int kMeatFeastPieces = 25, kMeatPerPiece = 10;

  const WreckStatus& stat = wreck->Stat;
  // Copies the foot position once; each call picks a new height between 2 and 6 above it, so the
  // pieces don't all start from one point.
  const auto somewhere = [foot = Vec2(wreck->Position())] { return foot + Vec2(0, 2 + 4 * Random::Value()); };

  if (Random::Value() < stat.DropChanceGold()) {
    const int coins = Random::Range(6, 11);
    // The division rounds down and each coin is worth at least 1. With 8 coins, 100 gold gives 12
    // each, 96 in all, while 5 gold gives 1 each, 8 in all.
    const int64_t each = std::max<int64_t>(stat.DropGold() / coins, 1);
    for (int i = 0; i < coins; ++i) GameHost::RequestGoldDrop(somewhere(), each, GameHost::kGoldCounted, 1);
  }
  if (Random::Value() < stat.DropChanceMeat()) {
    // About one meat drop in ten is a feast of 25 pieces, 250 meat in all.
    const int pieces = Random::Value() <= kMeatFeastChance ? kMeatFeastPieces : Random::Range(5, 16);
    for (int i = 0; i < pieces; ++i) GameHost::RequestMeatDrop(somewhere(), kMeatPerPiece);
  }
  if (Random::Value() < stat.DropChanceCandy()) {
    const int pieces = Random::Range(fewestCandies, mostCandies + 1);
    for (int i = 0; i < pieces; ++i) GameHost::RequestCandyDrop(somewhere(), 1);
  }
}

void WreckStateBattle_Death::Enter() {
  GameHost::StageChanger->CheckStageChange(eBattleStageState::WreckDeath, 0);
}

/*
 * Shared steps for a projectile that strikes: measure the stretch of road it affects, find what
 * stands there, deal damage, ask for loot and show effects. The functions keep no state; they read
 * the shot's attribute and pass the work to GameHost and its generators.
 */
#include "battle/stage/projectile/ShotTools.h"

#include "battle/actors/Beast.h"
#include "battle/actors/Wreck.h"
#include "battle/stage/beasts/BattleBeastFinder.h"
#include "battle/stage/beasts/BattleBeastGenerator.h"
#include "battle/stage/beasts/BattleLaneHandler.h"
#include "battle/stage/field/BattleProbGenerator.h"
#include "battle/stage/field/BattleTroopGenerator.h"
#include "battle/stage/field/BattleWreckGenerator.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "battle/stage/projectile/ProjectilePlayer.h"
#include "battle/stage/projectile/ProjectileRes.h"
#include "core/fx/DeactiveFXPool.h"

namespace shot {

// Needs attr.Player to be set; gives where the shot is now, not where it was launched.
Vec3 Position(const ProjectileAttr& attr) { return attr.Player->Host()->Position(); }

float LaneHeight(int lane) { return GameHost::BattleLaneHandler->Item(lane).y; }

RangeXInfo CentreRange(const ProjectileAttr& attr) {
  // A shot at x 10 with AffectRange 4 covers 8 to 12, both ends included.
  return RangeCreator::GetRangeX(eRangePivot::Center, Position(attr).x, attr.AffectRange);
}

// Null for a shot without an owner, which RollCritical and Loot both test for.
Ref<Beast> OwnerBeast(const ProjectileAttr& attr) { return attr.Owner ? attr.Owner->Get<Beast>() : nullptr; }

Ref<Wreck> FindWreck(RangeXInfo range) {
  return GameHost::BattleWreckGenerator->FindWreckInRange(range.StartX, range.EndX);
}

std::vector<Ref<Beast>> FindBeasts(RangeXInfo range) {
  return GameHost::BattleBeastGenerator->Finder->FindBeastsInRange(range.StartX, range.EndX);
}

std::vector<Ref<Troop>> FindTroops(RangeXInfo range) {
  return GameHost::BattleTroopGenerator->FindTroopsInRange(range.StartX, range.EndX);
}

std::vector<Ref<Prob>> FindProps(RangeXInfo range) {
  return GameHost::BattleProbGenerator->FindProbInRange(range.StartX, range.EndX);
}

float RollCritical(const ProjectileAttr& attr) {
  const Ref<Beast> owner = OwnerBeast(attr);
  // A shot with no beast behind it cannot be critical.
  return owner && owner->hasCriticalChance() ? attr.CriRatio : kNotCritical;
}

void Strike(const ProjectileAttr& attr, Ref<Wreck> wreck, Vec3 hitPos, float criRatio) {
  // The damage is dealt first, as an argument, and the amount it returns is what Loot bases the
  // reward on.
  Loot(attr, wreck, GameHost::SendDamageToWreck(wreck, hitPos, attr.AffectAmount, criRatio, false), hitPos);
}

void Loot(const ProjectileAttr& attr, Ref<Wreck> wreck, float damage, Vec3 hitPos) {
  // Without an owning beast no reward is requested, though the damage stands.
  if (const Ref<Beast> owner = OwnerBeast(attr)) {
    GameHost::RequestReward(attr.RewardChance, owner, wreck, damage, hitPos);
  }
}

void BurstGround(RangeXInfo range) {
  GameHost::BurstProbInRange(range, false, true);
  GameHost::BurstTroopInRange(range, true, false, true);
}

// With withReward true, this differs from BurstGround only in the third argument for troops.
void BurstEverything(RangeXInfo range, bool withReward) {
  GameHost::BurstProbInRange(range, false, withReward);
  GameHost::BurstTroopInRange(range, true, true, withReward);
}

void Explode(const ProjectileRes* res, Vec3 position) {
  // Reads the effect from the shared descriptor at the moment of the blast, so a look switched
  // during the flight shows here.
  GameHost::PlayFX(res->EndPerformFXTemplate, position);
}

void ShowWreckHit(const Wreck& wreck, Vec2 position) {
  // A boss gets the building effect even when it is of rock type.
  const bool isRock = wreck.AreYouRockType && !wreck.AreYouBoss();
  (isRock ? GameHost::WreckDamagedByRockTypePool : GameHost::WreckDamagedByBuildingTypePool)
      ->PopObj(position);
}

}  // namespace shot

/*
 * Resolves projectiles that land on the player's beasts. Each perform is a coroutine that reads
 * its place and range from the attr, applies damage or healing, waits while the effect shows and
 * then calls finish. The damaging ones pick a single closest beast, while the healing one serves
 * all that are in range.
 */
#include "battle/stage/projectile/BeastHitPerforms.h"

#include "battle/actors/Beast.h"
#include "battle/stage/beasts/BattleBeastFinder.h"
#include "battle/stage/beasts/BattleBeastGenerator.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "battle/stage/projectile/ShotTools.h"
#include "core/fx/DeactiveFXPool.h"
#include "core/sound/SoundSystem.h"
#include "data/eTroopRole.h"

using engine::Routine;
using engine::Seconds;

namespace {

// Callers must test the result, since the range may hold no beast.
Ref<Beast> ClosestBeast(const ProjectileAttr& attr) {
  const RangeXInfo range = shot::CentreRange(attr);
  return GameHost::BattleBeastGenerator->Finder->FindClosestBeast(range.StartX, range.EndX);
}

// A missing owner, or one without a Pawn, counts as not fallen, so its missile keeps its full
// damage.
bool HasOwnerFallen(const ProjectileAttr& attr) {
  const Ref<Pawn> boss = attr.Owner ? attr.Owner->Get<Pawn>() : nullptr;
  return boss && (boss->CurrentState() == ePawnState::Battle_Destroying ||
                  boss->CurrentState() == ePawnState::Battle_Death);
}

}  // namespace

Routine ProjectilePerform_OneShotDamageToBeast::ExecutePerform(ProjectileRes* resInfo, AttrPtr attr) {
  constexpr float kFuse = 0.5f;

  // Taken before the wait, so the explosion appears where the projectile struck.
  const Vec3 position = shot::Position(*attr);
  if (const Ref<Beast> beast = ClosestBeast(*attr)) {
    // The damage lands at once and only the explosion waits for the fuse. The beast is not touched
    // after the wait, so it may be gone by then.
    GameHost::SendDamageToBeast(beast, attr->AffectAmount, position, true, eTroopFire::Normal);
    co_await Seconds(kFuse);
    explode(resInfo, position);
  }
  // Reached with or without a beast; when none is found, the projectile ends at once and without
  // an explosion.
  finish(*attr);
}

void ProjectilePerform_OneShotDamageToBeast::explode(const ProjectileRes* resInfo, Vec3 position) const {
  shot::Explode(resInfo, position);
}

// Swaps only the effect, for one from the missile pool; damage, fuse and ending stay those of the
// base.
void ProjectilePerform_OneShotDamageToBeastByTroopMissile::explode(const ProjectileRes*,
                                                                   Vec3 position) const {
  GameHost::TroopMissileHitFXPool()->PopObj(position);
}

Routine ProjectilePerform_OneShotDamageToBeastsByBossGeneralMissile::ExecutePerform(ProjectileRes*,
                                                                                    AttrPtr attr) {
  constexpr float kFuse = 0.2f;

  const Vec3 position = shot::Position(*attr);
  if (const Ref<Beast> beast = ClosestBeast(*attr)) {
    // Judged at impact and not at launch, so a missile already in the air weakens too: an amount
    // of 40 becomes 1. It must precede the damage call.
    if (HasOwnerFallen(*attr)) attr->AffectAmount = 1;
    GameHost::PlaySFX(eSFX_Priority::Low, "Boss_1000_rocket_hit");
    GameHost::SendDamageToBeast(beast, attr->AffectAmount, position, true, eTroopFire::Normal);
    co_await Seconds(kFuse);
    GameHost::TroopMissileHitFXPool()->PopObj(position);
  }
  finish(*attr);
}

Routine ProjectilePerform_OneShotDamageToBeastsByBossGeneralMissile::ExtraExecutePerform(ProjectileRes*,
                                                                                         AttrPtr attr) {
  // Shows the explosion alone and hurts nobody.
  GameHost::TroopMissileHitFXPool()->PopObj(shot::Position(*attr));
  finish(*attr);
  // Without any co_await here, this is what makes the function a coroutine.
  co_return;
}

Routine ProjectilePerform_OneShotHealInRange::ExecutePerform(ProjectileRes*, AttrPtr attr) {
  constexpr float kLinger = 1.9f;

  playHealExplosionFX(shot::Position(*attr));
  // Healing comes before the wait, which only delays the ending.
  healBeastInRange(*attr);
  co_await Seconds(kLinger);
  finish(*attr);
}

void ProjectilePerform_OneShotHealInRange::playHealExplosionFX(Vec2 position) {
  GameHost::SupportFireHealInRageFXPool->PopObj(position);
}

void ProjectilePerform_OneShotHealInRange::healBeastInRange(const ProjectileAttr& attr) {
  for (const auto& beast : shot::FindBeasts(shot::CentreRange(attr))) {
    // Each beast gets the whole AffectAmount, not a share of it. The callback is empty, as the one
    // explosion serves for all.
    GameHost::HealToBeast(beast, attr.AffectAmount, [](Vec3, Ref<Object>) {}, true);
  }
}

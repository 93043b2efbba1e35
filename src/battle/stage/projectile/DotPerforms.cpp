/*
 * Strikes a wreck repeatedly over time. Each ExecutePerform prepares its range, sound or burst,
 * then awaits dotDamageToWreck, which asks an aim for the wreck at every tick and passes it to the
 * virtual tick. Subclasses vary the show through tick, hitPosition, open and outlastsTarget
 * without touching the loop. Every path ends in finish, some only after the projectile's effect
 * has played out.
 */
#include "battle/stage/projectile/DotPerforms.h"

#include "battle/actors/Beast.h"
#include "battle/actors/Wreck.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "battle/stage/projectile/ProjectilePlayer.h"
#include "battle/stage/projectile/ShotTools.h"
#include "core/fx/DeactiveFXPool.h"

using engine::Routine;
using engine::Seconds;

namespace {

using Aim = std::function<Ref<Wreck>()>;

// Reads the target anew at each call, so the blows follow the owner when it changes target.
// Without an owner beast it yields null, which ends the loop.
Aim AtOwnersTarget(const ProjectileAttr& attr) {
  return [owner = shot::OwnerBeast(attr)] { return owner ? owner->TargetWreck : nullptr; };
}

// The search runs once, when the aim is made. When that wreck falls the strikes stop; they do not
// move on to another one in the range.
Aim AtWreckNowIn(RangeXInfo range) {
  return [wreck = shot::FindWreck(range)] { return wreck; };
}

// The damage goes to the leftmost live wreck. `wreck` only decides the loot.
void StrikeLeftmost(const ProjectileAttr& attr, Ref<Wreck> wreck, Vec3 hitPos) {
  // A shot without an owner counts as support.
  const bool isSupport = !attr.Owner;
  const float damage =
      GameHost::SendDamageToWreck(attr.AffectAmount, shot::RollCritical(attr), hitPos, isSupport);
  // The loot is worked out from the damage that the call reported, so this has to follow it.
  shot::Loot(attr, wreck, damage, hitPos);
}

}  // namespace

Routine ProjectilePerform_Dot::dotDamageToWreck(ProjectileRes* resInfo, AttrPtr attr, Aim aim) {
  // The breath's record is filled anew for the next shot, perhaps before this one is over.
  const ProjectileAttr fired = *attr;
  for (int i = 0; i < fired.AffectCount; ++i) {
    const Ref<Wreck> wreck = aim();
    if (!wreck || !wreck->IsWreckAlive()) {
      // Waits out the ticks that are left: with a count of 5 and a period of 0.2, a wreck gone at
      // index 2 leaves 0.6 seconds.
      if (outlastsTarget()) co_await Seconds(fired.AffectPeriod * (fired.AffectCount - i));
      // Ends only this loop. The awaiting perform goes on to its own waiting and finish.
      co_return;
    }
    tick(resInfo, fired, wreck, i);
    // Also follows the last blow, so 5 ticks of 0.2 take a full second, in step with the wait for
    // a fallen target above.
    co_await Seconds(fired.AffectPeriod);
  }
}

void ProjectilePerform_Dot::tick(const ProjectileRes* resInfo, const ProjectileAttr& attr, Ref<Wreck> wreck,
                                 int index) const {
  const Vec3 hitPos = hitPosition(*wreck, index);
  shot::Explode(resInfo, hitPos);
  StrikeLeftmost(attr, wreck, hitPos);
}

Vec3 ProjectilePerform_Dot::hitPosition(const Wreck& wreck, int) const {
  return {wreck.Position().x, Host()->Position().y, wreck.Position().z};
}

Routine ProjectilePerform_DotDamage::ExecutePerform(ProjectileRes* resInfo, AttrPtr attr) {
  if (attr->AffectDelay != 0) co_await Seconds(attr->AffectDelay);
  // Sounds once for the whole series, not per tick.
  playHitSFX(resInfo);
  co_await dotDamageToWreck(resInfo, attr, AtOwnersTarget(*attr));
  finish(*attr);
}

Routine ProjectilePerform_DotDamageInGroundRange::ExecutePerform(ProjectileRes* resInfo, AttrPtr attr) {
  playHitSFX(resInfo);
  // Needs an owner, whose position is one end of the range. The ground is cleared once, before the
  // first strike.
  shot::BurstGround(shot::RangeToTarget(attr->Owner->Position().x, *attr));
  co_await dotDamageToWreck(resInfo, attr, AtOwnersTarget(*attr));
  // Runs even if the target fell early, so the projectile does not finish while its effect is
  // still playing.
  co_await attr->Player->IsFXPlaying();
  finish(*attr);
}

Vec3 ProjectilePerform_DotDamageInGroundRange::hitPosition(const Wreck& wreck, int) const {
  return wreck.Position();
}

Routine ProjectilePerform_DotDamageAnyTargetInGroundRange::ExecutePerform(ProjectileRes* resInfo,
                                                                          AttrPtr attr) {
  // One range serves both the burst and the search for a wreck, so the two cover the same ground.
  const RangeXInfo ahead =
      RangeCreator::GetRangeX(eRangePivot::Right, attr->Owner->Position().x, attr->AffectRange);
  playHitSFX(resInfo);
  shot::BurstGround(ahead);
  co_await dotDamageToWreck(resInfo, attr, AtWreckNowIn(ahead));
  co_await attr->Player->IsFXPlaying();
  finish(*attr);
}

Vec3 ProjectilePerform_DotDamageAnyTargetInGroundRange::hitPosition(const Wreck& wreck, int) const {
  return {wreck.Position().x, Host()->Position().y, 0};
}

Routine ProjectilePerform_DelayDotDamageAnyTargetInGroundRange::ExecutePerform(ProjectileRes* resInfo,
                                                                               AttrPtr attr) {
  co_await Seconds(attr->AffectDelay);
  // The base perform already calls finish, so it must not be called again here.
  co_await ProjectilePerform_DotDamageAnyTargetInGroundRange::ExecutePerform(resInfo, attr);
}

Routine ProjectilePerform_DotDamageInAllRangeBySupplyBoxMeteor::ExecutePerform(ProjectileRes* resInfo,
                                                                               AttrPtr attr) {
  // The owner decides the shape: with one the range uses the Right pivot at the target position,
  // without one the Center pivot, as for a strike that belongs to no beast.
  const bool hasOwner = static_cast<bool>(attr->Owner);
  const RangeXInfo range = RangeCreator::GetRangeX(hasOwner ? eRangePivot::Right : eRangePivot::Center,
                                                   attr->TargetPosition.x, attr->AffectRange);
  shot::BurstEverything(range, hasOwner);
  co_await dotDamageToWreck(resInfo, attr, AtWreckNowIn(range));
  co_await attr->Player->IsFXPlaying();
  finish(*attr);
}

// Takes the wreck's own position and bypasses hitPosition, so overriding that would change nothing
// here. The sound plays at every tick, unlike in the other performs.
void ProjectilePerform_DotDamageInAllRangeBySupplyBoxMeteor::tick(const ProjectileRes* resInfo,
                                                                  const ProjectileAttr& attr,
                                                                  Ref<Wreck> wreck, int) const {
  GameHost::BuildingDmgFXPool->PopObj(wreck->Position());
  playHitSFX(resInfo);
  StrikeLeftmost(attr, wreck, wreck->Position());
}

Routine ProjectilePerform_DotDamageByBeastNormalAttack::ExecutePerform(ProjectileRes* resInfo, AttrPtr attr) {
  if (attr->AffectDelay > 0) co_await Seconds(attr->AffectDelay);
  // Runs after the delay and before the aim is first asked, so it happens even when there is no
  // target left.
  open(*attr);
  co_await dotDamageToWreck(resInfo, attr, AtOwnersTarget(*attr));
  finish(*attr);
}

void ProjectilePerform_DotDamageByBeastNormalAttack::tick(const ProjectileRes*, const ProjectileAttr& attr,
                                                          Ref<Wreck> wreck, int index) const {
  const Vec3 hitPos = hitPosition(*wreck, index);
  shot::ShowWreckHit(*wreck, hitPos);
  // Rolls for a critical hit on each blow separately, and hands over the aimed wreck instead of
  // going through StrikeLeftmost.
  shot::Strike(attr, wreck, hitPos, shot::RollCritical(attr));
}

Vec3 ProjectilePerform_DotDamageByMechaKaijuBreath::hitPosition(const Wreck& wreck, int index) const {
  constexpr float kClimb = 1.2f;
  // Counts from index + 1, so the first blow is already raised: 1.2, 2.4, then 3.6 above the
  // wreck's position.
  return wreck.Position() + Vec3(0, kClimb * (index + 1), 0);
}

void ProjectilePerform_DotDamageByThunderRadiation::BurstAroundTroops(const ProjectileAttr& attr) {
  // Needs an owner. As open calls this, it happens once per perform and not per blow.
  const RangeXInfo around =
      RangeCreator::GetRangeX(eRangePivot::Center, attr.Owner->Position().x, attr.AffectRange);
  GameHost::BurstTroopInRange(around, true, true, true);
}

Vec3 ProjectilePerform_DotDamageBySwordFlapping::hitPosition(const Wreck& wreck, int) const {
  constexpr Vec3 kHigh{0, 5, 0};
  // A fixed height for every blow; the burst around the owner and the full-length show are
  // inherited.
  return wreck.Position() + kHigh;
}

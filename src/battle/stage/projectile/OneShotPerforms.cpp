/*
 * Lands a shot's single blow: look for a wreck near the projectile, work out where the hit shows,
 * play effect and sound, send the damage, then call finish. Finding no wreck skips the damage but
 * never the finish, because a shot that isn't finished is never stopped or cleared by its
 * ProjectilePlayer. The performs that await IsFXPlaying do so before finish, since finish stops
 * that same effect. The energy wave's two extra methods are different: the move calls them at each
 * step of the flight, and they finish nothing.
 */
#include "battle/stage/projectile/OneShotPerforms.h"

#include "battle/actors/Prob.h"
#include "battle/actors/Troop.h"
#include "battle/actors/Wreck.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "battle/stage/projectile/ProjectilePlayer.h"
#include "battle/stage/projectile/ShotTools.h"
#include "core/fx/DeactiveFXPool.h"

using engine::Routine;

namespace {

// The critical is rolled here, at the moment of impact, so a shot that finds no wreck makes no
// roll.
void StrikeWithLuck(const ProjectileAttr& attr, Ref<Wreck> wreck, Vec3 hitPos) {
  shot::Strike(attr, wreck, hitPos, shot::RollCritical(attr));
}

// Support fire shows a skill's number, is never critical and earns nothing.
void StrikeAsSupport(const ProjectileAttr& attr, Ref<Wreck> wreck, Vec3 hitPos) {
  // AffectAmount is sent as it stands, straight to GameHost and not through shot::Strike.
  GameHost::SendDamageToWreck(wreck, hitPos, attr.AffectAmount, shot::kNotCritical, true);
}

// Explodes, flattens the surroundings, and returns the wreck that stands there.
Ref<Wreck> Blast(const ProjectileRes* res, const ProjectileAttr& attr) {
  // One range serves both the clearing and the search, so the two cover the same stretch of road.
  const RangeXInfo range = shot::CentreRange(attr);
  shot::Explode(res, shot::Position(attr));
  shot::BurstEverything(range);
  // Null when nothing stands there. The explosion and the clearing have happened by then, so
  // callers test the result only for the damage.
  return shot::FindWreck(range);
}

// The head of the queue, once a wave at `waveX` has passed it.
template <class T>
Ref<T> TakePassed(std::deque<Ref<T>>& queue, float waveX) {
  // Only the head is examined, so the queue has to run from left to right: a head still in front
  // of the wave hides whatever is queued behind it. The comparison is strict. A wave at 10 takes a
  // head at 9.5 and leaves one at 10 for a later step. The empty test must come first, as front()
  // needs an element.
  if (queue.empty() || waveX <= queue.front()->Host()->Position().x) return nullptr;
  // Copied before pop_front destroys the queue's own Ref.
  const Ref<T> passed = queue.front();
  queue.pop_front();
  return passed;
}

}  // namespace

Routine ProjectilePerform_OneShotDamageByBeastNormalAttack::ExecutePerform(ProjectileRes* resInfo,
                                                                           AttrPtr attr) {
  sendDamageToWreckInRange(resInfo, *attr);
  finish(*attr);
  co_return;
}

void ProjectilePerform_OneShotDamageByBeastNormalAttack::sendDamageToWreckInRange(
    const ProjectileRes* resInfo, const ProjectileAttr& attr) {
  const Ref<Wreck> wreck = shot::FindWreck(shot::CentreRange(attr));
  if (!wreck) return;
  Vec3 hitPos = shot::Position(attr);
  // The hit keeps the projectile's height but takes the target's x, and the wreck is then asked
  // for its offset at that point. With a target at 20 and an offset of 1.5, the blow shows at
  // 18.5.
  hitPos.x = attr.TargetPosition.x;
  hitPos.x -= wreck->GetHitPosOffsetX(hitPos);
  shot::ShowWreckHit(*wreck, hitPos);
  playHitSFX(resInfo);
  // Passes on the attribute's CriRatio; a RollCritical here would decide the blow a second time.
  shot::Strike(attr, wreck, hitPos, attr.CriRatio);
}

Routine ProjectilePerform_OneShotDamageByBeastNormalAttack::ExtraExecutePerform(ProjectileRes*,
                                                                                AttrPtr attr) {
  // Reached through startExtraPerform, when the shot comes down on the ground. After a homing hit
  // ExecutePerform may have finished the shot already; the second finish then finds an empty chain
  // and does nothing.
  GameHost::BeastProjectileDropFXPool->PopObj(shot::Position(*attr));
  finish(*attr);
  co_return;
}

Routine ProjectilePerform_OneShotDamage::ExecutePerform(ProjectileRes* resInfo, AttrPtr attr) {
  if (const Ref<Wreck> wreck = shot::FindWreck(shot::CentreRange(*attr))) {
    Vec3 hitPos = shot::Position(*attr);
    // A wreck at x 30 is hit at 28, at whatever height the projectile has.
    hitPos.x = wreck->Position().x - HIT_POSITION_OFFSET_X;
    shot::Explode(resInfo, hitPos);
    playHitSFX(resInfo);
    StrikeWithLuck(*attr, wreck, hitPos);
  }
  finish(*attr);
  co_return;
}

void ProjectilePerform_OneShotDamageByEnergyWave::ExtraExecutePerformToTroop(ProjectileRes*,
                                                                             ProjectileAttr& attr,
                                                                             std::deque<Ref<Troop>>& troops) {
  // One step of the wave can pass several troops, hence the loop. With troops at 5, 6 and 9 and
  // the wave at 7, it takes the first two and stops at the third. The queue belongs to the move
  // and lasts the whole flight, so a troop taken here doesn't come up again.
  while (const Ref<Troop> troop = TakePassed(troops, shot::Position(attr).x))
    troop->SetCurrentState(ePawnState::Battle_Death);
}

void ProjectilePerform_OneShotDamageByEnergyWave::ExtraExecutePerformToProb(ProjectileRes*,
                                                                            ProjectileAttr& attr,
                                                                            std::deque<Ref<Prob>>& props) {
  while (const Ref<Prob> prop = TakePassed(props, shot::Position(attr).x)) prop->Burst();
}

Routine ProjectilePerform_OneShotDamageAndWaitFX::ExecutePerform(ProjectileRes* resInfo, AttrPtr attr) {
  const Vec3 position = shot::Position(*attr);
  if (const Ref<Wreck> wreck = shot::FindWreck(shot::CentreRange(*attr)))
    StrikeWithLuck(*attr, wreck, position);
  shot::Explode(resInfo, position);
  playHitSFX(resInfo);
  // Finishing any earlier would cut the effect off. If this component is disabled during the wait,
  // OnDisabled stops the routine and the finish below isn't reached.
  co_await attr->Player->IsFXPlaying();
  finish(*attr);
}

Routine ProjectilePerform_OneShotDamageAndWaitFXWithHitPool::ExecutePerform(ProjectileRes* resInfo,
                                                                            AttrPtr attr) {
  if (const Ref<Wreck> wreck = shot::FindWreck(shot::CentreRange(*attr))) {
    shot::ShowWreckHit(*wreck, shot::Position(*attr));
    StrikeWithLuck(*attr, wreck, shot::Position(*attr));
  }
  // Heard on a miss as well; only the chips and the damage need a wreck.
  playHitSFX(resInfo);
  co_await attr->Player->IsFXPlaying();
  finish(*attr);
}

Routine ProjectilePerform_OneShotDamageByAttacker::ExecutePerform(ProjectileRes* resInfo, AttrPtr attr) {
  const Vec3 position = shot::Position(*attr);
  // Effect and sound come before the search, so the shell bursts visibly even where no wreck
  // stands.
  GameHost::BuildingDmgFXPool->PopObj(position);
  playHitSFX(resInfo);
  if (const Ref<Wreck> wreck = shot::FindWreck(shot::CentreRange(*attr)))
    StrikeAsSupport(*attr, wreck, position);
  finish(*attr);
  co_return;
}

Routine ProjectilePerform_OneShotDamageInRange::ExecutePerform(ProjectileRes* resInfo, AttrPtr attr) {
  if (const Ref<Wreck> wreck = Blast(resInfo, *attr)) StrikeWithLuck(*attr, wreck, wreck->Position());
  finish(*attr);
  co_return;
}

Routine ProjectilePerform_OneShotDamageInRangeByDropFire::ExecutePerform(ProjectileRes* resInfo,
                                                                         AttrPtr attr) {
  // Lifts the hit above the wreck's own position: a wreck at height 1 is struck at 3.5.
  constexpr Vec3 kAboveBase{0, 2.5f, 0};
  if (const Ref<Wreck> wreck = Blast(resInfo, *attr))
    StrikeAsSupport(*attr, wreck, wreck->Position() + kAboveBase);
  finish(*attr);
  co_return;
}

Routine ProjectilePerform_OneShotDamageInRangeByThrowSkill::ExecutePerform(ProjectileRes* resInfo,
                                                                           AttrPtr attr) {
  constexpr Vec3 kNearAndLow{-2, -2, 0};

  const RangeXInfo range = shot::CentreRange(*attr);
  // Troops and props go down whether or not a wreck is found.
  shot::BurstEverything(range);
  if (const Ref<Wreck> wreck = shot::FindWreck(range)) {
    Vec3 hitPos = wreck->Position();
    // The height is replaced before the offset is added. A wreck at (30, 1) and a shot at height 6
    // give a hit at (28, 4).
    hitPos.y = shot::Position(*attr).y;
    hitPos += kNearAndLow;
    shot::Explode(resInfo, hitPos);
    StrikeWithLuck(*attr, wreck, hitPos);
  }
  finish(*attr);
  co_return;
}

Routine ProjectilePerform_DelayOneShotDamageInRange::ExecutePerform(ProjectileRes* resInfo, AttrPtr attr) {
  // The blast reads the projectile's position after this wait, so it goes off where the projectile
  // is then.
  co_await engine::Seconds(attr->AffectPeriod);
  if (const Ref<Wreck> wreck = Blast(resInfo, *attr)) StrikeWithLuck(*attr, wreck, wreck->Position());
  co_await attr->Player->IsFXPlaying();
  finish(*attr);
}

Routine ProjectilePerform_SlashNormal::ExecutePerform(ProjectileRes* resInfo, AttrPtr attr) {
  // A long sword's tip may already be past the middle of a narrow wreck.
  const RangeXInfo path =
      shot::RangeToTarget(std::min(shot::Position(*attr).x, attr->TargetPosition.x), *attr);
  shot::BurstEverything(path);
  if (const Ref<Wreck> wreck = shot::FindWreck(path)) StrikeWithLuck(*attr, wreck, hitPosition(*attr));
  // Runs beside this routine, so its delay doesn't hold up the wait below. It plays without a
  // wreck too, and at kAboveTarget even where a subclass overrides hitPosition, which moves only
  // the damage.
  StartRoutine(playHitFXAndSFX(resInfo, attr->TargetPosition + kAboveTarget));
  co_await attr->Player->IsFXPlaying();
  finish(*attr);
}

Routine ProjectilePerform_SlashNormal::playHitFXAndSFX(ProjectileRes* resInfo, Vec3 position) {
  co_await engine::Seconds(0.1f);
  shot::Explode(resInfo, position);
  playHitSFX(resInfo);
}

/*
 * Flies projectiles, one routine per flight, moving the host frame by frame and asking
 * strikeIfArrived along the way. A flight has to end in exactly one hand-over: after a hit the
 * perform finishes the shot, otherwise the move calls finish itself or starts the extra perform.
 * Moves that read didAttack clear it first, since a pooled projectile keeps the value from its
 * last flight.
 */
#include "battle/stage/projectile/ProjectileMoves.h"

#include "battle/actors/Beast.h"
#include "battle/stage/beasts/BattleBeastFinder.h"
#include "battle/stage/beasts/BattleBeastGenerator.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "battle/stage/projectile/ShotTools.h"

using engine::Clock;
using engine::NextFrame;
using engine::Random;
using engine::Routine;

namespace {

Vec2 LaunchVelocity(const ProjectileAttr& attr) { return attr.FireDir * attr.Force; }

void Step(Object& projectile, Vec2 velocity) { projectile.Translate(Vec3(velocity * Clock::Delta(), 0)); }

void Head(Object& projectile, Vec2 direction) {
  // A zero direction has no angle, so the projectile keeps the rotation it has.
  if (direction != Vec2(0)) projectile.SetRotation(engine::AngleOf(direction));
}

}  // namespace

Routine ProjectileMove_StraightLine::ExecuteMove(ProjectileRes* resInfo, AttrPtr attr) {
  // Too close to fly: the shot ends without asking the judge, and so without a strike.
  if (glm::distance(Host()->Position(), attr->TargetPosition) <= attr->LimitMagnitude) {
    finish(*attr);
    co_return;
  }
  const Vec2 velocity = LaunchVelocity(*attr);
  if (turns()) Head(*Host(), velocity);
  do {
    co_await NextFrame();
    Step(*Host(), velocity);
  } while (!strikeIfArrived(resInfo, attr));
}

Routine ProjectileMove_XCoord::ExecuteMove(ProjectileRes* resInfo, AttrPtr attr) {
  constexpr float kOvershoot = 8;

  didAttack = false;
  const Vec2 velocity = LaunchVelocity(*attr);
  // With a target at 20 the shot gives up at 28. FireDir must point right, or this limit is never
  // reached.
  const float endX = attr->TargetPosition.x + kOvershoot;
  while (Host()->Position().x < endX) {
    Step(*Host(), velocity);
    // Returning here skips the finish below, which belongs to the perform after a hit.
    if (strikeIfArrived(resInfo, attr)) co_return;
    co_await NextFrame();
  }
  finish(*attr);
}

Routine ProjectileMove_RightSideMoveWithTroopJudge::ExecuteMove(ProjectileRes* resInfo, AttrPtr attr) {
  didAttack = false;
  const Vec2 velocity = LaunchVelocity(*attr);
  const float endX = attr->TargetPosition.x + DESTINATION_OFFSET_X;
  // Both lists are drawn up once, at launch, so whatever walks into the path later isn't swept.
  auto troops = FindTroopsInRange(*attr);
  auto props = FindProbsInRange(*attr);
  while (Host()->Position().x < endX) {
    Step(*Host(), velocity);
    // The sweep precedes the judge, so what the wave passed in its last step still falls when that
    // step hits.
    perform()->ExtraExecutePerformToProb(resInfo, *attr, props);
    perform()->ExtraExecutePerformToTroop(resInfo, *attr, troops);
    if (strikeIfArrived(resInfo, attr)) co_return;
    co_await NextFrame();
  }
  finish(*attr);
}

std::deque<Ref<Troop>> ProjectileMove_RightSideMoveWithTroopJudge::FindTroopsInRange(
    const ProjectileAttr& attr) {
  // The queue keeps the order in which the troops were found. The energy wave looks only at its
  // head, so that order has to be left to right.
  const auto troops = shot::FindTroops(shot::RangeToTarget(attr.Owner->Position().x, attr));
  return {troops.begin(), troops.end()};
}

std::deque<Ref<Prob>> ProjectileMove_RightSideMoveWithTroopJudge::FindProbsInRange(
    const ProjectileAttr& attr) {
  const auto props = shot::FindProps(shot::RangeToTarget(attr.Owner->Position().x, attr));
  return {props.begin(), props.end()};
}

Routine ProjectileMove_Parabolic::ExecuteMove(ProjectileRes* resInfo, AttrPtr attr) {
  constexpr float kGravity = 9.8f;

  didAttack = false;
  const float groundY = shot::LaneHeight(0);
  // Turns a random value of 0, 0.5 or 1 into -1, 0 or 1. With a Force of 10 and a Spread of 2 the
  // throw gets 8, 10 or 12.
  Vec2 velocity = attr->FireDir * (attr->Force + attr->Spread * (2 * Random::Value() - 1));
  while (Host()->Position().y > groundY) {
    co_await NextFrame();
    velocity.y -= kGravity * Clock::Delta();
    Step(*Host(), velocity);
    if (strikeIfArrived(resInfo, attr)) co_return;
  }
  finish(*attr);
}

Routine ProjectileMove_Homing::ExecuteMove(ProjectileRes* resInfo, AttrPtr attr) {
  didAttack = false;
  const Vec2 target = attr->TargetPosition;
  Vec2 direction = attr->FireDir;
  // Seconds flown so far. At 0 the first step follows FireDir unchanged; with frames of 0.02 s the
  // blend towards the target is about 0.02 per frame after one second and 0.06 after three.
  float trace = 0;
  // A pooled projectile still points the way its last flight ended.
  Head(*Host(), direction);
  while (!didAttack && Host()->Position().y > target.y) {
    co_await NextFrame();
    const Vec2 position = Host()->Position();
    direction = engine::Lerp(direction, target - position, Clock::Delta() * trace);
    // Direction isn't kept at unit length, so it is normalized for each step and the speed stays
    // at Force.
    Host()->SetPosition(Vec3(position + engine::Normalized(direction) * attr->Force * Clock::Delta(), 0));
    Head(*Host(), direction);
    trace += Clock::Delta();
    // The result shows up in didAttack, which ends the loop.
    strikeIfArrived(resInfo, attr);
  }
  endFlight(resInfo, attr);
}

void ProjectileMove_Homing::endFlight(ProjectileRes*, const AttrPtr& attr) {
  if (!didAttack) finish(*attr);
}

Routine ProjectileMove_NoMove::ExecuteMove(ProjectileRes* resInfo, AttrPtr attr) {
  didAttack = false;
  // The judge is asked once, without waiting for a frame.
  if (!strikeIfArrived(resInfo, attr)) finish(*attr);
  co_return;
}

Routine ProjectileMove_StepMove::ExecuteMove(ProjectileRes* resInfo, AttrPtr attr) {
  didAttack = false;
  for (int step = 0; step < attr->AffectCount; ++step) {
    // The wait comes before the question. An AffectCount of 3 and a period of 0.5 give strikes at
    // 0.5, 1 and 1.5 seconds, each starting a perform of its own.
    co_await engine::Seconds(attr->AffectPeriod);
    if (!strikeIfArrived(resInfo, attr)) break;
  }
  // Also covers an AffectCount of 0, where the loop never runs.
  if (hasNoStepMoveChance()) finish(*attr);
}

Routine ProjectileMove_UpDown::ExecuteMove(ProjectileRes* resInfo, AttrPtr attr) {
  constexpr float kSkyHeight = 70;
  constexpr float kReach = 30;
  // A stray missile keeps this far from its launcher.
  constexpr float kSafeDistance = 6.5f;

  const float launchX = Host()->Position().x;
  // The judge isn't asked on the way up, so the climb can't hit anything.
  while (Host()->Position().y < kSkyHeight) {
    Step(*Host(), {0, attr->Force});
    co_await NextFrame();
  }

  const auto beasts = shot::FindBeasts(RangeCreator::GetRangeX(eRangePivot::Left, launchX, kReach));
  // Must come before the draw below, which needs at least one beast.
  if (GameHost::IsStageChanging || !isAliveBeast() || beasts.empty()) {
    forceActFinish(*attr);
    co_return;
  }
  const Ref<Beast> victim = beasts[Random::Range(0, static_cast<int>(beasts.size()))];
  const bool strays = Random::Value() > 0.5f;
  Vec3 top = Host()->Position();
  // From a launch at 40, a stray comes down between 10 and 33.5. The other half aim at where the
  // victim is now and don't follow it. Strays ask the judge as well, so they can still hit.
  top.x = strays ? Random::Range(launchX - kReach, launchX - kSafeDistance) : victim->Position().x;
  Host()->SetPosition(top);
  Host()->SetRotation(180);

  const float groundY = shot::LaneHeight(shot::kMiddleLane);
  bool hasHit = false;
  while (!hasHit && !GameHost::IsStageChanging && Host()->Position().y > groundY) {
    co_await NextFrame();
    Step(*Host(), {0, -attr->Force});
    hasHit = strikeIfArrived(resInfo, attr);
  }
  // A stage change ends the shot without the ground hit. If a perform has started as well, its own
  // finish later finds the chain empty.
  if (GameHost::IsStageChanging) {
    forceActFinish(*attr);
  } else if (!hasHit) {
    startExtraPerform(resInfo, attr);
  }
}

bool ProjectileMove_UpDown::isAliveBeast() {
  return static_cast<bool>(GameHost::BattleBeastGenerator->Finder->FindAliveBeast());
}

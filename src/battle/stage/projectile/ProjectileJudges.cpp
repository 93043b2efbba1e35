/*
 * Decides when a shot has arrived, mostly by comparing its position with the target, the wrecks or
 * the beasts. ProjectileMove::strikeIfArrived asks, and a yes starts the perform. The judges keep
 * no state of their own, but some destroy troops and props while answering, so how often a move
 * asks also decides how much of the path is cleared.
 */
#include "battle/stage/projectile/ProjectileJudges.h"

#include <algorithm>

#include "battle/actors/Beast.h"
#include "battle/actors/Troop.h"
#include "battle/stage/field/BattleWreckGenerator.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "battle/stage/projectile/ShotTools.h"
#include "engine/physics/Collider.h"

namespace {

// AffectRange behind the projectile, and `lead` in front of it.
RangeXInfo Wake(const ProjectileAttr& attr, float lead = 0) {
  return RangeCreator::GetRangeX(eRangePivot::Left, shot::Position(attr).x, attr.AffectRange, {0, lead});
}

}  // namespace

bool ProjectileJudge_TargetPosition::ExecuteJudge(ProjectileRes*, ProjectileAttr& attr) {
  constexpr float kSlack = 0.5f;
  // With a LimitMagnitude of 1 the shot arrives at any distance below 1.5.
  return glm::distance(shot::Position(attr), attr.TargetPosition) < attr.LimitMagnitude + kSlack;
}

bool ProjectileJudge_TargetPositionX::ExecuteJudge(ProjectileRes*, ProjectileAttr& attr) {
  // Suits shots that fly right; one that starts to the right of its target has arrived at the
  // first question.
  return shot::Position(attr).x >= attr.TargetPosition.x;
}

bool ProjectileJudge_TargetPositionY::ExecuteJudge(ProjectileRes*, ProjectileAttr& attr) {
  return shot::Position(attr).y <= attr.TargetPosition.y;
}

bool ProjectileJudge_TargetPositionXWithTroop::ExecuteJudge(ProjectileRes*, ProjectileAttr& attr) {
  const RangeXInfo wake = Wake(attr);
  // Clearing comes before the answer, so the step that arrives clears its stretch too.
  for (const auto& troop : shot::FindTroops(wake)) GameHost::DestroyTroop(troop);
  GameHost::BurstProbInRange(wake, false, true);
  return shot::Position(attr).x >= attr.TargetPosition.x;
}

bool ProjectileJudge_TargetWreckWithGroundTroop::ExecuteJudge(ProjectileRes*, ProjectileAttr& attr) {
  constexpr float kLead = 2;
  // At x 20 with an AffectRange of 5 this covers 15 to 22.
  const RangeXInfo range = Wake(attr, kLead);
  shot::BurstGround(range);
  return GameHost::BattleWreckGenerator->IsWreckInRange(range.StartX, range.EndX);
}

bool ProjectileJudge_TargetWreckWithFlyTroop::ExecuteJudge(ProjectileRes*, ProjectileAttr& attr) {
  const RangeXInfo range = shot::CentreRange(attr);
  for (const auto& troop : shot::FindTroops(range)) {
    // Ground troops in range are left standing.
    if (!troop->IsGroundRole()) GameHost::DestroyTroop(troop);
  }
  return GameHost::BattleWreckGenerator->IsWreckInRange(range.StartX, range.EndX);
}

bool ProjectileJudge_WreckOrGround::ExecuteJudge(ProjectileRes* resInfo, ProjectileAttr& attr) {
  // The wreck test has to stay on the left: it also brings down the flying troops, and || would
  // skip it once the shot is low enough.
  return ProjectileJudge_TargetWreckWithFlyTroop::ExecuteJudge(resInfo, attr) ||
         shot::Position(attr).y < shot::LaneHeight(shot::kMiddleLane);
}

bool ProjectileJudge_DirectTargetWreck::ExecuteJudge(ProjectileRes*, ProjectileAttr& attr) {
  const Ref<Beast> owner = shot::OwnerBeast(attr);
  // The owner can be missing, which counts as no.
  return owner && owner->TargetWreck;
}

bool ProjectileJudge_InBeastCollider::ExecuteJudge(ProjectileRes*, ProjectileAttr& attr) {
  const Vec3 p = shot::Position(attr);
  // The range narrows the beasts by x, then the point must lie strictly inside a body. For a body
  // from (10, 2) to (14, 8), (12, 5) is inside and (14, 5) is not.
  return std::ranges::any_of(shot::FindBeasts(shot::CentreRange(attr)), [&](const Ref<Beast>& beast) {
    const engine::Box body = beast->Coll2D()->Bounds();
    return body.min.x < p.x && p.x < body.max.x && body.min.y < p.y && p.y < body.max.y;
  });
}

bool ProjectileJudge_CollisionBeast::ExecuteJudge(ProjectileRes*, ProjectileAttr& attr) {
  return !shot::FindBeasts(shot::CentreRange(attr)).empty();
}

bool ProjectileJudge_StageClear::ExecuteJudge(ProjectileRes*, ProjectileAttr&) {
  // Yes means that wrecks remain, whatever the name suggests. That fits ProjectileMove_StepMove,
  // which goes on striking until the first no.
  return !GameHost::BattleWreckGenerator->IsAllDeath();
}

bool ProjectileJudge_AllWreckDeathState::ExecuteJudge(ProjectileRes*, ProjectileAttr&) {
  return !GameHost::BattleWreckGenerator->IsAllDeathState();
}

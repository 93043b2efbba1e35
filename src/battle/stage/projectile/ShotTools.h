// What moves, judges and performs all ask of a shot and do with it.
#pragma once

#include <vector>

#include "battle/stage/projectile/RangeCreator.h"
#include "data/ProjectileAttr.h"

class Beast;
class Prob;
class ProjectileRes;
class Troop;
class Wreck;

namespace shot {

inline constexpr float kNotCritical = -1;
// Shots that come from above strike the ground at this lane.
inline constexpr int kMiddleLane = 2;

Vec3 Position(const ProjectileAttr& attr);
float LaneHeight(int lane);
// AffectRange, with the projectile in the middle.
RangeXInfo CentreRange(const ProjectileAttr& attr);
// From `x` right up to the target, which lies inside it however the sum rounds.
inline RangeXInfo RangeToTarget(float x, const ProjectileAttr& attr) { return {x, attr.TargetPosition.x}; }

// Empty when the shooter is no beast.
Ref<Beast> OwnerBeast(const ProjectileAttr& attr);
Ref<Wreck> FindWreck(RangeXInfo range);
std::vector<Ref<Beast>> FindBeasts(RangeXInfo range);
std::vector<Ref<Troop>> FindTroops(RangeXInfo range);
std::vector<Ref<Prob>> FindProps(RangeXInfo range);

// The shot's critical ratio if the owner's luck holds this time.
float RollCritical(const ProjectileAttr& attr);
// The shot's damage to that wreck and, if a beast fired it, the loot.
void Strike(const ProjectileAttr& attr, Ref<Wreck> wreck, Vec3 hitPos, float criRatio);
void Loot(const ProjectileAttr& attr, Ref<Wreck> wreck, float damage, Vec3 hitPos);

// The props and the troops, on the ground alone or in the air too.
void BurstGround(RangeXInfo range);
void BurstEverything(RangeXInfo range, bool withReward = true);

// The type's own explosion, and the pooled chips of an ordinary blow.
void Explode(const ProjectileRes* res, Vec3 position);
void ShowWreckHit(const Wreck& wreck, Vec2 position);

}  // namespace shot

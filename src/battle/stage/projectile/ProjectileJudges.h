// The tests of whether a projectile has arrived. Some also clear its path each time they are asked.
#pragma once

#include "battle/stage/projectile/ProjectileBehaviours.h"

// Within LimitMagnitude of the target, and a little more.
class ProjectileJudge_TargetPosition : public ProjectileJudge {
 public:
  bool ExecuteJudge(ProjectileRes* resInfo, ProjectileAttr& attr) override;
};

// Level with the target, or past it.
class ProjectileJudge_TargetPositionX : public ProjectileJudge {
 public:
  bool ExecuteJudge(ProjectileRes* resInfo, ProjectileAttr& attr) override;
};

class ProjectileJudge_TargetWreckWithTroop : public ProjectileJudge_TargetPositionX {};

// As low as the target.
class ProjectileJudge_TargetPositionY : public ProjectileJudge {
 public:
  bool ExecuteJudge(ProjectileRes* resInfo, ProjectileAttr& attr) override;
};

// Level with the target. Destroys every troop and prop in its wake.
class ProjectileJudge_TargetPositionXWithTroop : public ProjectileJudge {
 public:
  bool ExecuteJudge(ProjectileRes* resInfo, ProjectileAttr& attr) override;
};

// A wreck is just ahead or in its wake. Bursts the props and ground troops there.
class ProjectileJudge_TargetWreckWithGroundTroop : public ProjectileJudge {
 public:
  bool ExecuteJudge(ProjectileRes* resInfo, ProjectileAttr& attr) override;
};

// A wreck is in range. Brings down the flying troops there.
class ProjectileJudge_TargetWreckWithFlyTroop : public ProjectileJudge {
 public:
  bool ExecuteJudge(ProjectileRes* resInfo, ProjectileAttr& attr) override;
};

// The same, or it has dropped to the middle of the road.
class ProjectileJudge_WreckOrGround : public ProjectileJudge_TargetWreckWithFlyTroop {
 public:
  bool ExecuteJudge(ProjectileRes* resInfo, ProjectileAttr& attr) override;
};

// The beast that fired it has a target.
class ProjectileJudge_DirectTargetWreck : public ProjectileJudge {
 public:
  bool ExecuteJudge(ProjectileRes* resInfo, ProjectileAttr& attr) override;
};

// It is inside a beast.
class ProjectileJudge_InBeastCollider : public ProjectileJudge {
 public:
  bool ExecuteJudge(ProjectileRes* resInfo, ProjectileAttr& attr) override;
};

// A beast is in range, at whatever height.
class ProjectileJudge_CollisionBeast : public ProjectileJudge {
 public:
  bool ExecuteJudge(ProjectileRes* resInfo, ProjectileAttr& attr) override;
};

// Some wreck still has hit points.
class ProjectileJudge_StageClear : public ProjectileJudge {
 public:
  bool ExecuteJudge(ProjectileRes* resInfo, ProjectileAttr& attr) override;
};

// Some wreck still stands or sinks.
class ProjectileJudge_AllWreckDeathState : public ProjectileJudge {
 public:
  bool ExecuteJudge(ProjectileRes* resInfo, ProjectileAttr& attr) override;
};

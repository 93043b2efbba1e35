// The ways a projectile can fly. Unless it says otherwise, a move goes along FireDir at Force.
#pragma once

#include "battle/stage/projectile/ProjectileBehaviours.h"

// Flies until it hits, so it needs a judge that must say yes in the end. Fired from within LimitMagnitude of
// its target, it ends at once.
class ProjectileMove_StraightLine : public ProjectileMove {
 public:
  engine::Routine ExecuteMove(ProjectileRes* resInfo, AttrPtr attr) override;

 protected:
  virtual bool turns() const { return false; }
};

class ProjectileMove_StraightLineAndRotation : public ProjectileMove_StraightLine {
 protected:
  bool turns() const override { return true; }
};

// Flies right, and gives up a little past its target.
class ProjectileMove_XCoord : public ProjectileMove {
 public:
  engine::Routine ExecuteMove(ProjectileRes* resInfo, AttrPtr attr) override;
};

// The same for a wave, whose perform sweeps away what lies between the owner and the target.
class ProjectileMove_RightSideMoveWithTroopJudge : public ProjectileMove {
 public:
  engine::Routine ExecuteMove(ProjectileRes* resInfo, AttrPtr attr) override;

 private:
  static constexpr float DESTINATION_OFFSET_X = 8;

  static std::deque<Ref<Troop>> FindTroopsInRange(const ProjectileAttr& attr);
  static std::deque<Ref<Prob>> FindProbsInRange(const ProjectileAttr& attr);
};

// Thrown. It ends on the lowest lane.
class ProjectileMove_Parabolic : public ProjectileMove {
 public:
  engine::Routine ExecuteMove(ProjectileRes* resInfo, AttrPtr attr) override;
};

// Steers for its target, ever harder, and ends at the target's height: it has to start above that.
class ProjectileMove_Homing : public ProjectileMove {
 public:
  engine::Routine ExecuteMove(ProjectileRes* resInfo, AttrPtr attr) override;

 protected:
  // After a hit too.
  virtual void endFlight(ProjectileRes* resInfo, const AttrPtr& attr);
};

// Leaves the ending to the perform's ground hit.
class ProjectileMove_HomingAndGroundHit : public ProjectileMove_Homing {
 protected:
  void endFlight(ProjectileRes* resInfo, const AttrPtr& attr) override { startExtraPerform(resInfo, attr); }
};

// Strikes where it stands, or not at all.
class ProjectileMove_NoMove : public ProjectileMove {
 public:
  engine::Routine ExecuteMove(ProjectileRes* resInfo, AttrPtr attr) override;
};

// Strikes where it stands, AffectCount times, until the judge first says no.
class ProjectileMove_StepMove : public ProjectileMove {
 public:
  engine::Routine ExecuteMove(ProjectileRes* resInfo, AttrPtr attr) override;

 private:
  bool hasNoStepMoveChance() const { return !didAttack; }
};

// Climbs out of sight, and comes down on a beast or somewhere near them.
class ProjectileMove_UpDown : public ProjectileMove {
 public:
  engine::Routine ExecuteMove(ProjectileRes* resInfo, AttrPtr attr) override;

 private:
  static bool isAliveBeast();
  static void forceActFinish(ProjectileAttr& attr) { finish(attr); }
};

// The three parts of a projectile's conduct. Every template carries one of each, and each shot uses its own.
#pragma once

#include <deque>
#include <memory>

#include "data/ProjectileAttr.h"
#include "engine/Engine.h"

class Prob;
class ProjectileRes;
class Troop;

class ProjectileBehaviour : public engine::Component {
 public:
  using AttrPtr = std::shared_ptr<ProjectileAttr>;

  void AllStop() { StopAllRoutines(); }
  void OnDisabled() override { AllStop(); }

 protected:
  // Runs the shot's finish chain, and leaves it empty: a shot ends once.
  static void finish(ProjectileAttr& attr) {
    engine::Call(std::exchange(attr.OnActFinish, [] {}));
  }
};

// Says whether the shot has arrived.
class ProjectileJudge : public ProjectileBehaviour {
 public:
  virtual bool ExecuteJudge(ProjectileRes* resInfo, ProjectileAttr& attr) = 0;
};

// Does what the shot came for, and finishes it.
class ProjectilePerform : public ProjectileBehaviour {
 public:
  virtual engine::Routine ExecutePerform(ProjectileRes* resInfo, AttrPtr attr) = 0;
  // For a shot that comes down on the ground.
  virtual engine::Routine ExtraExecutePerform(ProjectileRes* /*resInfo*/, AttrPtr /*attr*/) { co_return; }
  // For a wave, at every step: what still lies in its way.
  virtual void ExtraExecutePerformToTroop(ProjectileRes*, ProjectileAttr&, std::deque<Ref<Troop>>&) {}
  virtual void ExtraExecutePerformToProb(ProjectileRes*, ProjectileAttr&, std::deque<Ref<Prob>>&) {}

 protected:
  static void playHitSFX(const ProjectileRes* resInfo);
};

// Flies the shot, asks the judge after every step, and starts the perform on a hit.
class ProjectileMove : public ProjectileBehaviour {
 public:
  virtual engine::Routine ExecuteMove(ProjectileRes* resInfo, AttrPtr attr) = 0;

 protected:
  Ref<ProjectilePerform> perform() const { return Host()->Get<ProjectilePerform>(); }
  // Asks the judge and, if it says so, starts the perform.
  bool strikeIfArrived(ProjectileRes* resInfo, const AttrPtr& attr);
  void startExtraPerform(ProjectileRes* resInfo, const AttrPtr& attr);

  // This flight has hit something.
  bool didAttack = false;
};

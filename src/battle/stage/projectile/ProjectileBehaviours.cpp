/*
 * Joins the three behaviours: a move asks the judge here and, on a yes, starts the perform.
 */
#include "battle/stage/projectile/ProjectileBehaviours.h"

#include "battle/stage/flow/GameHostBattle.h"
#include "battle/stage/projectile/ProjectileRes.h"
#include "core/sound/SoundSystem.h"

void ProjectilePerform::playHitSFX(const ProjectileRes* resInfo) {
  // A resource may give no name, and the hit is then silent.
  const std::string name = resInfo->RandomSoundFileName();
  if (!name.empty()) GameHost::PlaySFX(eSFX_Priority::Normal, name);
}

bool ProjectileMove::strikeIfArrived(ProjectileRes* resInfo, const AttrPtr& attr) {
  if (!Host()->Get<ProjectileJudge>()->ExecuteJudge(resInfo, *attr)) return false;
  // Set before the perform starts, because moves read it to decide who finishes the shot.
  didAttack = true;
  StartRoutine(perform()->ExecutePerform(resInfo, attr));
  return true;
}

void ProjectileMove::startExtraPerform(ProjectileRes* resInfo, const AttrPtr& attr) {
  StartRoutine(perform()->ExtraExecutePerform(resInfo, attr));
}

/*
 * Hands both calls to the battle through floors_above::Battle, which must be set beforehand.
 */
#include "data/BeastSkillAttr.h"

#include "data/FloorsAbove.h"

void BeastSkillAttr::SetRemainAttr(int beastID) { floors_above::Battle->CompleteSkillAttr(*this, beastID); }

std::string BeastSkillAttr::SkillHitSoundName() const {
  return floors_above::Battle->SkillHitSoundName(SkillType);
}

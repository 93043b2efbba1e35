#include "data/BeastSkillAttr.h"

#include "battle/actors/BeastSound.h"
#include "battle/actors/skills/SkillKinds.h"
#include "core/GameHost.h"

void BeastSkillAttr::SetRemainAttr(int beastID) {
  if (const SkillSoundSet* sounds = GameHost::BeastSound->GetSkillSoundSet(SkillType)) {
    SkillActiveSoundName = sounds->SkillActiveFileName;
  }
  const SkillKind& kind = SkillKind::Of(SkillType);
  ActTermsType = kind.Terms;
  ProjectileType = kind.Projectile;
  SkillFXTemplate = kind.EffectFor(beastID);
}

std::string BeastSkillAttr::SkillHitSoundName() const {
  const SkillSoundSet* sounds = GameHost::BeastSound->GetSkillSoundSet(SkillType);
  if (!sounds || sounds->SkillHitFileName.empty()) return "";
  return sounds
      ->SkillHitFileName[engine::Random::Range(0, static_cast<int>(sounds->SkillHitFileName.size()))];
}

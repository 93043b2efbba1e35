// What a beast's skill is: how often it fires, how strong it is, and how it looks and sounds.
#pragma once

#include <string>

#include "data/eProjectileType.h"
#include "data/eSkillType.h"
#include "engine/base/Random.h"
#include "engine/scene/Ref.h"

struct BeastSkillAttr {
  eSkillType SkillType = eSkillType::NoSkill;
  float ActChance = 0;
  float Constant = 0;  // its meaning depends on the type
  eSkillActTermsType ActTermsType = eSkillActTermsType::None;
  eProjectileType ProjectileType = eProjectileType::None;
  Ref<Object> SkillFXTemplate;
  std::string SkillActiveSoundName;

  // Fills in everything that follows from SkillType.
  void SetRemainAttr(int beastID);
  bool IsGetSkillChance() const { return engine::Random::Value() <= ActChance; }
  // One of the skill's hit sounds, at random. Empty when it has none.
  std::string SkillHitSoundName() const;
};

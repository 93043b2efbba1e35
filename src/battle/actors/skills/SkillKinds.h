// Everything that follows from a skill's type, in one table. A new skill is a row there, and perhaps a
// pattern.
#pragma once

#include <memory>

#include "battle/actors/ePawnState.h"
#include "data/eProjectileType.h"
#include "data/eSkillType.h"
#include "engine/scene/Ref.h"

class BeastSkillPattern;
class FXDestroySelf;
class FXElements;

struct SkillKind {
  using Effect = Ref<FXDestroySelf> FXElements::*;

  eSkillType Type;
  eSkillActTermsType Terms;
  std::unique_ptr<BeastSkillPattern> (*MakePattern)();
  // Where the beast goes when the skill's animation ends.
  ePawnState Next;
  eProjectileType Projectile = eProjectileType::None;
  Effect UsualEffect = nullptr;

  static const SkillKind& Of(eSkillType type);
  // A template, or nothing. A few beasts have a second form of their skill's effect.
  Ref<Object> EffectFor(int beastID) const;
};

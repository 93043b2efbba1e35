// How a skill is played out. The beast's Skill state switches the skill on and hands over to its pattern,
// which starts the animation and leaves two callbacks with the beast: what goes off at the animation's
// contact, and where the beast goes at its end.
//
// A pattern lives as long as its beast, so the callbacks that the beast holds may use `this`.
#pragma once

#include <memory>

#include "battle/actors/ePawnState.h"
#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

class Beast;
class FXDestroySelf;
class ProjectilePlayer;
struct BeastSkill;
struct BeastSkillAttr;
struct ProjectileAttr;

class BeastSkillPattern {
 public:
  virtual ~BeastSkillPattern() = default;

  void CacheValues(Ref<Beast> beast);

  virtual void EnterAction();
  virtual void DoingAction() {}
  // Also runs when the Skill state is left without the skill having fired.
  virtual void ExitAction() {}

 protected:
  // What the skill does at the contact. Unless overridden, it sends one shot from there at the target.
  virtual void goOff(Vec3 contact);

  void setOnShootSkill();
  // What Skill.OnSkillFinish does.
  virtual void setSkillFinishCallBacks();
  virtual void setOnFinishSkillAnimation(ePawnState next);
  // For a skill that is of no use just now: it is switched off, and the beast walks on.
  void decline();

  // The target wreck's position, or the contact when there is none.
  Vec3 targetPoint(Vec3 contact) const;
  // The end of any shot switches the skill off.
  std::shared_ptr<ProjectileAttr> getProjectileAttr(Vec3 target) const;
  Ref<ProjectilePlayer> shootProjectile(std::shared_ptr<ProjectileAttr> attr, Vec3 from,
                                        float delay = 0) const;

  Ref<Object> playSkillFXByBuffType(Vec3 position, Ref<Object> parent) const;
  // Lays the circle under that beast.
  static void playFXCircleByBuffType(Ref<FXDestroySelf> circle, Ref<Beast> beast);
  void playSkillActiveSFX() const;

  Ref<Beast> owner;
  BeastSkill* skill = nullptr;
  const BeastSkillAttr* skillAttr = nullptr;
};

enum class eAfterSkillType { None, RushAttack };

// What a beast does in its AfterSkill state.
class BeastAfterSkillPattern {
 public:
  explicit BeastAfterSkillPattern(Ref<Beast> beast) : m_kOwnerBeast(beast) {}
  virtual ~BeastAfterSkillPattern() = default;

  virtual void EnterAction() {}
  virtual void DoingAction() {}
  virtual void ExitAction() {}

 protected:
  Ref<Beast> m_kOwnerBeast;
};

class BeastAfterSkillState_None : public BeastAfterSkillPattern {
 public:
  using BeastAfterSkillPattern::BeastAfterSkillPattern;
};

/*
 * Carries one skill from its start to its end by hanging callbacks on the beast. CacheValues must
 * come first, as EnterAction and the callbacks work through the pointers it sets. EnterAction
 * installs the callbacks and starts the animation; at the contact OnShootSkill plays the sound and
 * calls goOff, and at the end OnSkillAnimationFinish moves the beast to its next state. The end of
 * the animation does not switch the skill off: that is left to OnSkillFinish or to the end of a
 * shot.
 */
#include "battle/actors/skills/BeastSkillPattern.h"

#include "battle/actors/Beast.h"
#include "battle/actors/BeastSound.h"
#include "battle/actors/Wreck.h"
#include "battle/actors/skills/SkillKinds.h"
#include "battle/stage/SubScene_Battle.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "battle/stage/projectile/ProjectilePlayer.h"
#include "battle/stage/projectile/ProjectileResFactory.h"
#include "core/fx/FXDestroySelf.h"
#include "core/sound/SoundSystem.h"
#include "data/GameData.h"
#include "data/ProjectileAttr.h"
#include "lobby/Scene_World.h"

void BeastSkillPattern::CacheValues(Ref<Beast> beast) {
  owner = beast;
  // Both pointers lead into the beast's own Skill, so a change made there shows here at once, and
  // neither may be used after the beast is gone.
  skill = &beast->Skill;
  skillAttr = &skill->Attribute;
}

void BeastSkillPattern::EnterAction() {
  setSkillFinishCallBacks();
  setOnShootSkill();
  setOnFinishSkillAnimation(SkillKind::Of(skillAttr->SkillType).Next);
  owner->SetAnimatorBySkill();
}

void BeastSkillPattern::goOff(Vec3 contact) {
  shootProjectile(getProjectileAttr(targetPoint(contact)), contact);
}

void BeastSkillPattern::setOnShootSkill() {
  owner->OnShootSkill = [this](Vec3 contact) {
    playSkillActiveSFX();
    goOff(contact);
  };
}

void BeastSkillPattern::setSkillFinishCallBacks() {
  skill->OnSkillFinish = [this] { skill->IsSkillOn = false; };
}

void BeastSkillPattern::setOnFinishSkillAnimation(ePawnState next) {
  owner->OnSkillAnimationFinish = [this, next] { owner->SetCurrentState(next); };
}

void BeastSkillPattern::decline() {
  skill->IsSkillOn = false;
  owner->SetCurrentState(ePawnState::Battle_Move);
}

Vec3 BeastSkillPattern::targetPoint(Vec3 contact) const {
  return owner->TargetWreck ? owner->TargetWreck->Position() : contact;
}

std::shared_ptr<ProjectileAttr> BeastSkillPattern::getProjectileAttr(Vec3 target) const {
  auto attr =
      GameHost::GameDB->GetProjectileAttr(skillAttr->ProjectileType, owner->Host(), owner->SkillPower());
  attr->TargetPosition = target;
  attr->CriRatio = owner->Stat.CriRate();
  attr->RewardChance = RewardChance::CreateRewardChance(owner->Stat);
  // Holds the beast and not the pattern, and tests it, because a shot may end after its beast has
  // gone. It does not go through OnSkillFinish, so an override of that callback has no part in it.
  attr->OnActFinish = [beast = owner] {
    if (beast) beast->Skill.IsSkillOn = false;
  };
  // A spent shot lies where it is until the stage changes.
  attr->OnProjectilePlayerDeath = [](Ref<ProjectilePlayer>) {};
  return attr;
}

Ref<ProjectilePlayer> BeastSkillPattern::shootProjectile(std::shared_ptr<ProjectileAttr> attr, Vec3 from,
                                                         float delay) const {
  auto res =
      GameHost::ProjectileResFactory->GetProjectileResByBeastID(skillAttr->ProjectileType, owner->Stat.ID());
  // Without a sound set the resource keeps the hit sounds it came with.
  if (const SkillSoundSet* sounds = GameHost::BeastSound->GetSkillSoundSet(skillAttr->SkillType)) {
    res->SoundFileNames = sounds->SkillHitFileName;
  }
  const auto player = res->ProjectileTemplate->Host()->CloneAt(from)->Get<ProjectilePlayer>();
  // The shot gets its resource and attributes before Play. The attributes are moved on from here,
  // so a caller that wants them afterwards must keep its own copy of the pointer.
  player->Initialize(res, std::move(attr), GameHost::Bind->Battle->SkillProjectileTrans);
  player->Play(delay);
  return player;
}

Ref<Object> BeastSkillPattern::playSkillFXByBuffType(Vec3 position, Ref<Object> parent) const {
  return GameHost::PlayFX(skillAttr->SkillFXTemplate, position, parent);
}

void BeastSkillPattern::playFXCircleByBuffType(Ref<FXDestroySelf> circle, Ref<Beast> beast) {
  GameHost::PlayFX(circle, beast->Position(), beast->Host());
}

void BeastSkillPattern::playSkillActiveSFX() const {
  GameHost::PlaySFX(eSFX_Priority::Normal, skillAttr->SkillActiveSoundName);
}

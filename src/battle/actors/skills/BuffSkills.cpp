/*
 * Plays out the buffs and heals, which send no shot, so each has to arrange its own end. The
 * lasting buffs hook into the beast's OnStageChange, where wearOff undoes what was set up and the
 * skill is then switched off. The heals finish at the contact itself. The team-wide gold and power
 * buffs share flags in BattleBuffInfos, and a caster that finds its flag up declines.
 */
#include "battle/actors/skills/BuffSkills.h"

#include "battle/actors/Beast.h"
#include "battle/stage/BattleBuffInfos.h"
#include "battle/stage/beasts/BattleBeastGenerator.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "core/App.h"
#include "core/assets/FXElements.h"
#include "core/fx/FXDestroySelf.h"
#include "engine/animation/Animator.h"

namespace {

const FXElements& Effects() { return *App::Instance()->FXElements; }
const std::vector<Ref<Beast>>& Team() { return GameHost::BattleBeastGenerator->GenerateBeasts; }

}  // namespace

// Sets no callbacks and starts no animation; the beast goes straight from its Skill state to its
// attack.
void BeastSkillState_NoSkill::EnterAction() { owner->SetCurrentState(ePawnState::Battle_Attack); }

void LastingBuffPattern::setSkillFinishCallBacks() {
  BeastSkillPattern::setSkillFinishCallBacks();
  owner->OnStageChange.Add([this] {
    wearOff();
    // The callback is swapped for an empty one as it is called, so it does not run again until the
    // skill is next entered.
    std::exchange(skill->OnSkillFinish, [] {})();
  });
}

// Gold

void BeastSkillState_AttackGoldUp::goOff(Vec3 /*contact*/) {
  playSkillFXByBuffType(owner->Position(), nullptr);
  playFXCircleByBuffType(Effects().beastSkillAttackGoldUpCircleFX, owner);
}

void BeastSkillState_AttackGoldUpWhole::EnterAction() {
  if (GameHost::BattleBuffInfos->IsOnAttackGoldUpWhole) return decline();
  // Raised before the animation, not at the contact, so a second caster is turned away even during
  // the first one's wind-up. A caster that declines adds no stage handler, which leaves lowering
  // the flag to the one that raised it.
  GameHost::BattleBuffInfos->IsOnAttackGoldUpWhole = true;
  LastingBuffPattern::EnterAction();
}

void BeastSkillState_AttackGoldUpWhole::playFXToWholeBeast() {
  playSkillFXByBuffType(owner->Position(), nullptr);
  for (const auto& beast : Team()) {
    // Such a beast has a circle already.
    if (beast->Skill.IsOn(eSkillType::AttackGoldUp)) continue;
    playFXCircleByBuffType(Effects().beastSkillAttackGoldUpCircleFX, beast);
  }
}

void BeastSkillState_AttackGoldUpWhole::wearOff() {
  GameHost::BattleBuffInfos->IsOnAttackGoldUpWhole = false;
}

// Power

void BeastSkillState_OffensePowerUp::goOff(Vec3 /*contact*/) {
  playSkillFXByBuffType(owner->Position(), nullptr);
  playFXCircleByBuffType(Effects().beastSkillOffensePowerUpCircleFX, owner);
  owner->ScaleUpByOffensePowerUpSkill();
}

void BeastSkillState_OffensePowerUp::wearOff() { owner->BackOriginScaleToBeast(); }

void BeastSkillState_OffensePowerUpWhole::EnterAction() {
  if (GameHost::BattleBuffInfos->IsOnOffensePowerUpWhole) return decline();
  LastingBuffPattern::EnterAction();
}

void BeastSkillState_OffensePowerUpWhole::goOff(Vec3 /*contact*/) {
  // Raised only at the contact, so two casters can be winding up at once. If A and B both are, A's
  // contact passes over B and B's passes over A, and each scales itself.
  GameHost::BattleBuffInfos->IsOnOffensePowerUpWhole = true;
  GameHost::BattleBuffInfos->OffensePowerUpWholeRatio = skillAttr->Constant;
  playFXToWholeBeast();
}

void BeastSkillState_OffensePowerUpWhole::playFXToWholeBeast() {
  playSkillFXByBuffType(owner->Position(), nullptr);
  owner->ScaleUpByOffensePowerUpSkill();
  for (const auto& beast : Team()) {
    // A second caster sees to itself.
    if (beast != owner && beast->Skill.IsOn(eSkillType::OffensePowerUpWhole)) continue;
    playFXCircleByBuffType(Effects().beastSkillOffensePowerUpCircleFX, beast);
    beast->ScaleUpByOffensePowerUpSkill();
  }
}

void BeastSkillState_OffensePowerUpWhole::wearOff() {
  GameHost::BattleBuffInfos->IsOnOffensePowerUpWhole = false;
  for (const auto& beast : Team()) beast->BackOriginScaleToBeast();
}

// Speed

void BeastSkillState_AttackSpeedUp::goOff(Vec3 /*contact*/) {
  owner->AttackSpeedUp();
  playSkillFXByBuffType(owner->Position(), nullptr);
}

void BeastSkillState_AttackSpeedUp::setSkillFinishCallBacks() {
  // The skill and the animator's speed end apart: this callback switches off the skill and removes
  // the circle, while the stage handler below resets only the speed.
  skill->OnSkillFinish = [this] {
    skill->IsSkillOn = false;
    if (const auto circle = owner->Host()->GetInChildren<FXCircleByAttackSpeedUpMaker>()) {
      circle->Host()->SetActive(false);
      engine::Destroy(circle->Host());
    }
  };
  owner->OnStageChange.Add([this] { owner->Animator->Speed = BeastStatus::AniSpeed; });
}

// Healing

void BeastSkillState_HealSelf::goOff(Vec3 /*contact*/) {
  const auto show = [this](Vec3 at, Ref<Object> /*healed*/) { playSkillFXByBuffType(at, nullptr); };
  GameHost::HealToBeast(owner, skillAttr->Constant, show, false);
  // The healing is done at once and no shot will end the skill, so it ends here.
  engine::Call(skill->OnSkillFinish);
}

void BeastSkillState_HealSelfOnAttack::goOff(Vec3 /*contact*/) {
  const auto show = [this](Vec3 at, Ref<Object> healed) { playSkillFXByBuffType(at, healed); };
  GameHost::HealToBeast(owner, skillAttr->Constant, show, false);
  engine::Call(skill->OnSkillFinish);
}

void BeastSkillState_HealWhole::goOff(Vec3 /*contact*/) {
  playSkillFXByBuffType(owner->Position(), nullptr);
  // The skill's own effect marks the caster; what is healed gets the supply box's effect, with the
  // healed object as its parent.
  GameHost::HealToWholeBeast(skillAttr->Constant, [](Vec3 at, Ref<Object> healed) {
    GameHost::PlayFX(Effects().supplyBox_HealFX, at, healed);
  });
  engine::Call(skill->OnSkillFinish);
}

/*
 * Answers the game data's questions about the running battle by looking up the current objects
 * through GameHost at the moment of each call, so it holds no state of its own. Icons are changed
 * only where they differ from their buff. Skill attributes are put together from the sound sets
 * and the SkillKind table.
 */
#include "battle/stage/BattleStageSide.h"

#include "battle/actors/Beast.h"
#include "battle/actors/BeastSound.h"
#include "battle/actors/Wreck.h"
#include "battle/actors/skills/SkillKinds.h"
#include "battle/stage/BattleBuffInfos.h"
#include "battle/stage/SubScene_Battle.h"
#include "battle/stage/field/BattleWreckGenerator.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "battle/stage/hud/UIBuffIcons.h"
#include "lobby/Scene_World.h"

namespace {

// Shows or hides an icon to match its buff, once there is a battle to show it.
template <class Handler, class Icon>
void MatchIcon(Ref<Handler> SubScene_Battle::* handler, Icon icon, bool isOn) {
  // Bind is tested before Battle, as Battle is reached through it; without either the call does
  // nothing.
  if (!GameHost::Bind || !GameHost::Bind->Battle) return;
  Handler& icons = *((*GameHost::Bind->Battle).*handler);
  if (icons.GetBuffIconActiveState(icon) != isOn)
    isOn ? icons.ActiveBuffIcon(icon) : icons.InActiveBuffIcon(icon);
}

}  // namespace

void BattleStageSide::MatchSpeedUpIcon(eSpeedUpAcquirePath path, bool isOn) {
  MatchIcon(&SubScene_Battle::SpeedUpIconHandler, path, isOn);
}

// No live wreck gives nullopt, so a caller can tell that apart from a wreck with little health.
std::optional<float> BattleStageSide::LeftmostLiveWreckMaxHP() const {
  const Ref<Wreck> wreck = GameHost::BattleWreckGenerator->FindMostLeftSideLiveWreck();
  if (!wreck) return std::nullopt;
  return wreck->Stat.MaxHP;
}

void BattleStageSide::ReloadBattleBeastStamina() { GameHost::ReloadBattleBeastStamina(); }

void BattleStageSide::CompleteSkillAttr(BeastSkillAttr& attr, int beastID) const {
  // Without a sound set, SkillActiveSoundName keeps whatever the caller had in it.
  if (const SkillSoundSet* sounds = GameHost::BeastSound->GetSkillSoundSet(attr.SkillType)) {
    attr.SkillActiveSoundName = sounds->SkillActiveFileName;
  }
  const SkillKind& kind = SkillKind::Of(attr.SkillType);
  attr.ActTermsType = kind.Terms;
  attr.ProjectileType = kind.Projectile;
  attr.SkillFXTemplate = kind.EffectFor(beastID);
}

std::string BattleStageSide::SkillHitSoundName(eSkillType type) const {
  const SkillSoundSet* sounds = GameHost::BeastSound->GetSkillSoundSet(type);
  // An empty list is answered here, since the random pick needs at least one name.
  if (!sounds || sounds->SkillHitFileName.empty()) return "";
  return sounds
      ->SkillHitFileName[engine::Random::Range(0, static_cast<int>(sounds->SkillHitFileName.size()))];
}

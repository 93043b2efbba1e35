/*
 * Connects the four support buttons to a diving fire strike, the two flying units and paid
 * invincibility. The units are made once, kept hidden, and used again for every call. A stage
 * change brings a unit in battle back to the start, or ends its visit if it was already leaving.
 */
#include "battle/stage/support/SupportFireHandler.h"

#include "battle/stage/SubScene_Battle.h"
#include "battle/stage/beasts/BattleLaneHandler.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "battle/stage/hud/UIBuffIcons.h"
#include "battle/stage/support/Strike.h"
#include "battle/stage/support/SupportFireBattler.h"
#include "battle/stage/support/UISupportFires.h"
#include "core/App.h"
#include "core/GameScreen.h"
#include "core/SceneObjectCreator.h"
#include "core/assets/FXElements.h"
#include "core/sound/SoundSystem.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/render/Camera.h"
#include "lobby/Scene_World.h"

namespace {

// The order matters: Initialize finds the animator that the Spawn state uses on entry, and the
// states must be in the list before one is entered. InitializeState is used because there is no
// earlier state to exit. Hiding comes last.
Ref<SupportFireBattler> createSupportFireBattler(Ref<Object> unitTemplate) {
  const auto battler = SceneObjectCreator::Instantiate<SupportFireBattler>(
      unitTemplate, Vec3(0), GameHost::Bind->Battle->SupportFireBattlerTrans);
  battler->Initialize();
  battler->InitializeFSMStates();
  battler->InitializeState(eSupportFireBattlerState::Spawn);
  battler->Host()->SetActive(false);
  return battler;
}

// It dives in from above the view's top left corner.
void DropFire() {
  constexpr float kReach = 25;
  constexpr int kLane = 3;

  const auto camera = App::Instance()->BattleCamera;
  const Vec3 eye = camera->Host()->Position();
  // With the camera at 0, 0, a world width of 20 and an orthographic size of 5, it starts at -11,
  // 8.75 and aims at x 14, on the height of lane 3.
  const Vec3 start{eye.x - 0.55f * GameHost::GameScreen->BattleWorldWidth(),
                   eye.y + 1.75f * camera->OrthographicSize, 0};
  auto attr = GameHost::GameDB->GetProjectileAttr(eProjectileType::SupportFire_DropFire);
  attr->TargetPosition = {start.x + kReach, GameHost::BattleLaneHandler->Item(kLane).y, 0};
  LaunchStrike(eProjectileType::SupportFire_DropFire, start, attr);
  GameHost::PlaySFX(eSFX_Priority::Normal, "Battle_Support_Dropfire");
}

// The icon gets the same duration as the unit's stay, which Initialize has already set. A call
// while the unit is out restarts that stay.
void CallIn(Ref<SupportFireBattler> battler, eBuffIconType icon, const std::string& sound) {
  battler->EnterTheBattle();
  GameHost::Bind->Battle->BuffIconHandler->ActiveBuffIcon(icon, battler->Duration);
  GameHost::PlaySFX(eSFX_Priority::Normal, sound);
}

// The icon ends it when its gauge is full.
void PayForInvincibility() {
  UserProperty::Candy.Add(-GameData::InvincibilityCost);
  GameHost::Bind->Battle->BuffIconHandler->ActiveBuffIcon(eBuffIconType::AT_Field,
                                                          GameData::GetInvincibilityDuration());
}

}  // namespace

void SupportFireHandler::Initialize() {
  const FXElements& catalogue = *App::Instance()->FXElements;
  flyHealer = createSupportFireBattler(catalogue.supportFireFlyHealer->Host());
  flyAttacker = createSupportFireBattler(catalogue.supportFireFlyAttacker->Host());
}

// The handlers copy the unit references when they are made, so Initialize has to run before this.
// Each further call would subscribe the handlers once more.
void SupportFireHandler::PrepareSupportFire() {
  const auto buttons = GameHost::Bind->Battle->UISupportFires;
  buttons->OnClickSupportFire1Broadcaster().Subscribe(DropFire);
  buttons->OnClickSupportFire2Broadcaster().Subscribe(
      [unit = flyHealer] { CallIn(unit, eBuffIconType::SupportFire_Healer, "Battle_Support_Healer"); });
  buttons->OnClickSupportFire3Broadcaster().Subscribe(
      [unit = flyAttacker] { CallIn(unit, eBuffIconType::SupportFire_Attacker, "Battle_Support_Attacker"); });
  buttons->OnClickSupportFire4Broadcaster().Subscribe(PayForInvincibility);
}

void SupportFireHandler::ListenToStageChangeEvent() {
  for (const auto& battler : {flyHealer, flyAttacker}) {
    // A hidden unit is skipped, as it already waits in Spawn.
    if (!battler->IsActivate) continue;
    if (battler->CurrentState() == eSupportFireBattlerState::ExitBattle) {
      // A unit on its way out is dismissed at once, since sending it back to Spawn would let it
      // join the team again.
      battler->ExitTheBattle();
    } else {
      // The time already spent still counts: after 10 of 30 seconds, the unit has 20 left in the
      // new stage.
      battler->SetStageChangeStatus();
    }
  }
}

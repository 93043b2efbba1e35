// The way into the ending, and back out to the world.
#include "battle/stage/SubScene_Battle.h"
#include "battle/stage/ending/Ending.h"
#include "battle/stage/ending/UIEndingBonus.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "battle/stage/flow/StageChanger.h"
#include "battle/stage/scenery/CurtainFX.h"
#include "core/App.h"
#include "core/assets/UIElements.h"
#include "core/sound/SoundSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "lobby/LobbyRuler.h"
#include "lobby/Scene_World.h"
#include "lobby/SubScene_Lobby.h"

using namespace engine;

namespace {

// Alpha a real second.
constexpr float kCurtainSpeed = 0.2f;

}  // namespace

Routine App::startEnding() {
  const auto lobby = GameHost::Bind->Lobby;
  const auto curtain = lobby->EndingCurtainWhite;

  // The new hold is taken before the old release is called, so the back key is not free in
  // between.
  Call(std::exchange(releaseEndingHold, HoldBackKey()));
  Sound->Bgm->Pause(1);
  curtain->Color = kWhite.WithAlpha(0);
  curtain->Host()->SetActive(true);
  GameHost::LobbyRuler->RequestBeastTouchDisable();
  AllRaycasters = Object::FindAll<Raycaster>();
  for (const auto& raycaster : AllRaycasters) raycaster->SetEnabled(false);

  // At 0.2 a second the white takes about five real seconds. The loop counts with its own level,
  // which may pass 1, and only the colour is clamped.
  for (float level = 0; level < 1;) {
    co_await NextFrame();
    level += Clock::RealDelta() * kCurtainSpeed;
    curtain->Color.a = Clamp01(level);
  }
  Sound->Bgm->Pause(0.1f);
  RequestEndingPause();
  co_await NextFrame();

  Ending = Clone(UIElements->ending);
  co_await NextFrame();
  Ending->Initialize();
  co_await NextFrame();

  // The world is switched off only now, when the curtain has turned fully white and the ending is
  // initialised, so the player does not see it vanish.
  LobbyCamera->SetEnabled(false);
  BattleCamera->SetEnabled(false);
  curtain->Host()->SetActive(false);
  lobby->BeastParent->SetActive(false);
  GameHost::Bind->Battle->Host()->SetActive(false);
  co_await RealSeconds(1);
  Ending->PlayNextScene();
}

Routine App::finishEnding() {
  const auto lobby = GameHost::Bind->Lobby;
  const auto battle = GameHost::Bind->Battle;
  const auto curtain = lobby->EndingCurtainBlack;

  // The black curtain stands before the ending is destroyed and hides the change back to the
  // world.
  curtain->Color = kBlack;
  curtain->Host()->SetActive(true);
  lobby->BeastParent->SetActive(true);
  co_await NextFrame();
  LobbyCamera->SetEnabled(true);
  // The member is cleared first, so App keeps no reference to an ending that is being destroyed.
  Destroy(std::exchange(Ending, nullptr)->Host());
  co_await NextFrame();
  BattleCamera->SetEnabled(true);
  // The band comes back behind its closed curtain before the black lifts, or it would show an empty sky
  // for as long as the black takes.
  battle->Host()->SetActive(true);
  battle->CurtainFx->ForceClosing();
  co_await NextFrame();

  for (float level = 1; level > 0;) {
    level -= Clock::RealDelta() * kCurtainSpeed;
    curtain->Color.a = Clamp01(level);
    co_await NextFrame();
  }
  curtain->Host()->SetActive(false);
  // Pairs with RequestEndingPause in startEnding, and comes only after the black is gone.
  RequestResumeGame();

  battle->m_kUIEndingBonus->PlayEndingBonusUI();

  battle->StageChanger->CheckStageChange(eBattleStageState::Ending, 0);
  co_await NextFrame();

  GameHost::LobbyRuler->RequestBeastTouchEnable();
  // Takes the list that startEnding filled and leaves it empty. A raycaster may have been
  // destroyed in the meantime, hence the check.
  for (const auto& raycaster : std::exchange(AllRaycasters, {})) {
    if (raycaster) raycaster->SetEnabled(true);
  }
  Sound->Bgm->Change("BGM", 1);
  // Clearing the member keeps the same hold from being released twice.
  Call(std::exchange(releaseEndingHold, nullptr));
}

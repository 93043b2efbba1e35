/*
 * Gives both lobby buttons the same path: a press notes whether it landed on a beast, the release
 * plays the button's animation, and the animation's end opens the store's view. The two flags are
 * shared by both buttons, so one holds back the other.
 */
#include "meta/options/UIGameService.h"

#include "battle/stage/flow/GameHostBattle.h"
#include "core/App.h"
#include "core/ui/UIAnimationControls.h"
#include "core/ui/UIService.h"
#include "data/Localize.h"
#include "data/PhoneInfo.h"
#include "engine/ui/Pointer.h"
#include "lobby/LobbyRuler.h"
#include "lobby/Scene_World.h"
#include "lobby/SubScene_Lobby.h"
#include "platform/store/GameService.h"

void UIGameService::Initialize() {
  Pellowick::Service::GameService::OnDismissUIRequestBroadcaster().Subscribe(
      [this] { SetDismissNetworkRequest(); });
  SetDismissUIRequest();
  InitializeGSLeaderBoard();
  InitializeGSAchievement();
}

void UIGameService::InitializeGSLeaderBoard() {
  const SubScene_Lobby& lobby = *GameHost::Bind->Lobby;
  wire(lobby.GSLeaderBoard, lobby.GSLeaderBoardEvent,
       [] { App::Instance()->GameService->ShowLearderboardUI(); });
}

void UIGameService::InitializeGSAchievement() {
  const SubScene_Lobby& lobby = *GameHost::Bind->Lobby;
  wire(lobby.GSAchievement, lobby.GSAchievementEvent,
       [] { App::Instance()->GameService->ShowAchievementUI(); });
}

void UIGameService::wire(Ref<engine::EventRelay> button, Ref<UIAnimationEvent> animation, Action showView) {
  constexpr int kOffline = 50799999;

  button->On(engine::Pointer::Down).Add([this](const auto&) {
    wasOnBeast = GameHost::LobbyRuler->IsOnClickBeast;
  });
  button->On(engine::Pointer::Up).Add([this, animation](const auto&) {
    // A press that began on a beast does not count as a click on the button, even if released
    // there.
    if (wasOnBeast || RequestEvent) return;
    SetExistUIRequest();
    animation->Play();
  });
  animation->OnFinish = [this, showView] {
    // Cleared before the early returns, so that being offline or busy leaves the buttons usable.
    SetDismissUIRequest();
    if (!PhoneInfo::IsEnableNetwork()) return App::Instance()->UI->ShowSplash(Localize::Word(kOffline));
    if (RequestNetworkEvent) return;
    // Stays set until the store's dismiss broadcast; meanwhile a click still plays the animation
    // but opens nothing.
    SetExistNetworkRequest();
    showView();
  };
}

/*
 * Answers the shared services' questions by forwarding them to the lobby's ruler, the bound lobby
 * scene and the ad manager. The objects hold no state of their own: each call looks up the current
 * globals, so the answers change as the scene is bound and tabs are switched.
 */
#include "start/ServiceSides.h"

#include "battle/stage/flow/GameHostBattle.h"
#include "core/ui/UITabMenu.h"
#include "lobby/LobbyRuler.h"
#include "lobby/Scene_World.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/UIBeastCreator.h"
#include "lobby/upgrades/UILevelAccountWindow.h"
#include "platform/AdManager.h"
#include "platform/AppConfig.h"

// These three go straight through LobbyRuler, so GameHost::Create must have run.
void LobbyServiceSide::RequestBeastTouchDisable() { GameHost::LobbyRuler->RequestBeastTouchDisable(); }
void LobbyServiceSide::RequestBeastTouchEnable() { GameHost::LobbyRuler->RequestBeastTouchEnable(); }
void LobbyServiceSide::ShowWaitingWindows() { GameHost::LobbyRuler->ShowWaitingWindows(); }
Broadcaster<>& LobbyServiceSide::OnAccountWindowClosed() { return UILevelAccountWindow::OnCloseWindow(); }

// This and UnlockEmphasis read Bind unchecked, so call them after the world scene is bound. The
// three getters below return null before that.
Ref<UITabMenu> LobbyServiceSide::MainMenu() const { return GameHost::Bind->Lobby->MainMenu; }
Ref<UIUnlockEmphasis> LobbyServiceSide::UnlockEmphasis() const {
  return GameHost::Bind->Lobby->UnlockEmphasis;
}

Ref<engine::RectTransform> LobbyServiceSide::TerraceOverPage() const {
  const auto lobby = GameHost::Bind ? GameHost::Bind->Lobby : nullptr;
  // Tab 0 shows the pen itself, so the terrace is given out when another tab is selected.
  if (!lobby || !lobby->MainMenu || lobby->MainMenu->IsSelectedTabIndex(0)) return nullptr;
  return lobby->Terrace;
}

Ref<engine::RectTransform> LobbyServiceSide::CreatorOnPen() const {
  const auto lobby = GameHost::Bind ? GameHost::Bind->Lobby : nullptr;
  // The reverse of TerraceOverPage: the creator is given out on tab 0. A missing main menu counts
  // as tab 0 here, but as no answer there.
  if (!lobby || !lobby->BeastCreator || (lobby->MainMenu && !lobby->MainMenu->IsSelectedTabIndex(0)))
    return nullptr;
  return lobby->BeastCreator->Host()->Get<engine::RectTransform>();
}

Ref<engine::RectTransform> LobbyServiceSide::MenuTop() const {
  const auto lobby = GameHost::Bind ? GameHost::Bind->Lobby : nullptr;
  return lobby && lobby->MainMenuTop ? lobby->MainMenuTop->Get<engine::RectTransform>() : nullptr;
}

bool PlatformServiceSide::SellsForMoney() const {
  // Both conditions must hold: the config switch and this one channel.
  return AdManager::Instance()->config.EnableIOSIAP && AppConfig::CHANNEL() == AppChannel::WeChat_NSDK;
}

void PlatformServiceSide::ShowInter() { AdManager::Instance()->ShowInter(); }

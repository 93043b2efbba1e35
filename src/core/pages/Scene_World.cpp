#include "core/pages/Scene_World.h"

#include "battle/stage/SubScene_Battle.h"
#include "core/App.h"
#include "core/GameHost.h"
#include "core/GameScreen.h"
#include "engine/ui/Canvas.h"
#include "lobby/SubScene_Lobby.h"

Ref<engine::Text> Scene_World::Gold() const { return Lobby->Gold; }
Ref<engine::Text> Scene_World::Candy() const { return Lobby->Candy; }
Ref<engine::Text> Scene_World::Meat() const { return Lobby->Meat; }
Ref<engine::Text> Scene_World::Level() const { return Lobby->Level; }

void Scene_World::RequestNoTouchGuide(UINoneTouchGuide::Requestor requestor) const {
  Lobby->NoneTouchGuide->RequestGuide(requestor);
}

void Scene_World::Initialize() {
  GameScreen& screen = *GameHost::GameScreen;

  engine::Destroy(Lobby->NoUseAreaGuideObj);
  engine::Destroy(Battle->NoUseAreaGuideObj);
  screen.InitializeDefaultBattleCamera();
  Battle->Canvas->SetWorldCamera(App::Instance()->BattleCamera);
  Lobby->Canvas->SetWorldCamera(App::Instance()->LobbyCamera);
  Lobby->Initialize(screen.LobbyHeightRate, 0);
  Battle->Initialize(screen.LobbyHeightRate);
  screen.Initialize();
  Lobby->LateInitialize();
}

// The world scene's set-up once its sub-scenes have loaded: their cameras, and the screen's measure, which
// reads the lobby's frame.
#include "battle/stage/SubScene_Battle.h"
#include "core/App.h"
#include "core/GameHost.h"
#include "core/GameScreen.h"
#include "core/pages/Scene_World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "lobby/SubScene_Lobby.h"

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

void GameScreen::Initialize() {
  InitializeLobbySpace();
  InitializeSafeAreaBattleCamera();
  InitializeBattleSpace();
}

void GameScreen::InitializeLobbySpace() {
  const auto camera = App::Instance()->LobbyCamera;
  const auto lobby = GameHost::Bind->Lobby;

  ScreenRate = engine::kScreenSize.x / engine::kScreenSize.y;
  LobbyScreenSize = camera->OrthographicSize;
  LobbyWorldWidth = 2 * LobbyScreenSize * ScreenRate;
  LobbyScreenWorldRate = LobbyWorldWidth / engine::kScreenSize.x;

  LobbyOffsetLeft = -LobbyWorldWidth / 2;
  LobbyOffsetRight = LobbyWorldWidth / 2;
  LobbyOffsetTop = lobby->LobbyTop->Position().y;
  LobbyOffsetBottom = camera->Host()->Position().y - LobbyScreenSize;
  LobbyOffsetLeftTop = {LobbyOffsetLeft, LobbyOffsetTop};
  LobbyOffsetRightTop = {LobbyOffsetRight, LobbyOffsetTop};
  LobbyWorldOffsetFloorTop = lobby->Floor->Position().y;
  LobbyWorldOffsetFloorBottom = lobby->MainMenuTop->Position().y;
  LobbyOffsetCenter = {0, (LobbyWorldOffsetFloorBottom + LobbyOffsetTop) / 2};
}

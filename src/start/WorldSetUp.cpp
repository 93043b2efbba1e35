// The world scene's set-up once its sub-scenes have loaded: their cameras, and the screen's measure, which
// reads the lobby's frame.
#include "battle/stage/SubScene_Battle.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "core/App.h"
#include "core/GameScreen.h"
#include "core/Layout.h"
#include "core/ui/UIPopMsg.h"
#include "core/ui/UIService.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "lobby/Scene_World.h"
#include "lobby/SubScene_Lobby.h"

// Fits the loaded world to the screen. Initialize removes the guide objects, gives each canvas its
// camera, initialises both sub-scenes with the lobby's height rate, and then lets GameScreen
// measure the lobby's frame in world units before the lobby's late step. GameScreen reads the
// lobby through GameHost::Bind, so SetBind must have run. Last, the floating numbers are told
// which parts of each layer to avoid.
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
  keepNumbersClear();
}

// Floating numbers that rise under a button, or under the bar of wallets, cannot be read.
void Scene_World::keepNumbersClear() {
  const auto numbers = App::Instance()->UI->PopMsg;
  const auto clearOf = [&](int layer, const Ref<engine::Object>& object) {
    // A name that isn't found, or an object without a rectangle, is skipped silently, so renaming
    // one of these scene objects drops its protection without an error.
    if (const auto rect = object ? object->Get<engine::RectTransform>() : nullptr)
      numbers->KeepClearOf(layer, rect);
  };
  const auto wallets = Lobby->Host()->FindDeep("WalletBar");
  for (const char* name : {"SupportFires", "StageSelector", "BuffIcons"}) {
    clearOf(layout::kBattleLayer, Battle->Host()->FindDeep(name));
  }
  // The bar sits in the lobby's tree but is registered for both layers, so numbers from either
  // keep clear of it.
  clearOf(layout::kBattleLayer, wallets);
  clearOf(layout::kLobbyLayer, wallets);
  for (const char* name : {"Services", "MutantMachine", "Trash", "Terrace"}) {
    clearOf(layout::kLobbyLayer, Lobby->Host()->FindDeep(name));
  }
}

void GameScreen::Initialize() {
  // The lobby's measures are taken first, before the two battle steps.
  InitializeLobbySpace();
  InitializeSafeAreaBattleCamera();
  InitializeBattleSpace();
}

void GameScreen::InitializeLobbySpace() {
  const auto camera = App::Instance()->LobbyCamera;
  const auto lobby = GameHost::Bind->Lobby;

  ScreenRate = engine::kScreenSize.x / engine::kScreenSize.y;
  LobbyScreenSize = camera->OrthographicSize;
  // The orthographic size is half the height. On a 1080 by 1920 screen the rate is 0.5625, so a
  // size of 10 gives a width of 11.25.
  LobbyWorldWidth = 2 * LobbyScreenSize * ScreenRate;
  LobbyScreenWorldRate = LobbyWorldWidth / engine::kScreenSize.x;

  // Left and right are measured from x = 0, so they match the view while the lobby camera stands
  // there; the bottom does follow the camera's height.
  LobbyOffsetLeft = -LobbyWorldWidth / 2;
  LobbyOffsetRight = LobbyWorldWidth / 2;
  LobbyOffsetTop = lobby->LobbyTop->Position().y;
  LobbyOffsetBottom = camera->Host()->Position().y - LobbyScreenSize;
  LobbyOffsetLeftTop = {LobbyOffsetLeft, LobbyOffsetTop};
  LobbyOffsetRightTop = {LobbyOffsetRight, LobbyOffsetTop};
  LobbyWorldOffsetFloorTop = lobby->Floor->Position().y;
  LobbyWorldOffsetFloorBottom = lobby->MainMenuTop->Position().y;
  // Halfway between the menu's top and the lobby's top: -6 and 4 give -1.
  LobbyOffsetCenter = {0, (LobbyWorldOffsetFloorBottom + LobbyOffsetTop) / 2};
}

/*
 * Places the battle camera's band and answers its extent in world units. A band has to be placed
 * before the width is asked for, which divides by its height, and InitializeBattleSpace before the
 * view's edges, which read BattleCameraT.
 */
#include "core/GameScreen.h"

#include "core/App.h"
#include "engine/render/Camera.h"

float GameScreen::BattleScreenSize() const { return App::Instance()->BattleCamera->OrthographicSize; }

// Twice the size is the band's height; dividing by the band's share gives the whole screen's
// height, and ScreenRate turns that into a width.
float GameScreen::BattleWorldWidth() const { return ScreenRate * BattleScreenSize() / battleAreaHeight * 2; }

float GameScreen::GetBattleViewOffsetLeft() const {
  return BattleCameraT->Position().x - BattleWorldWidth() / 2;
}

float GameScreen::GetBattleViewOffsetRight() const {
  return BattleCameraT->Position().x + BattleWorldWidth() / 2;
}

void GameScreen::InitializeDefaultBattleCamera() { placeBattleBand(LobbyHeightRate); }

void GameScreen::InitializeSafeAreaBattleCamera() {
  placeBattleBand((LobbyOffsetTop - LobbyOffsetBottom) / (2 * LobbyScreenSize));
}

void GameScreen::InitializeBattleSpace() {
  BattleCameraT = App::Instance()->BattleCamera->Host();
  Vec3 position = BattleCameraT->Position();
  // The centre lies half the view's height above the lobby's edge, so the size must be set by now.
  position.y = BattleScreenSize() + LobbyOffsetTop;
  BattleCameraT->SetPosition(position);
}

void GameScreen::placeBattleBand(float bottomShare) {
  const auto camera = App::Instance()->BattleCamera;
  battleAreaHeight = 1 - bottomShare;
  camera->Viewport = {{0, bottomShare}, {1, 1}};
  // A world unit then covers as many pixels as it does in the lobby.
  camera->OrthographicSize = LobbyScreenSize * battleAreaHeight;
}

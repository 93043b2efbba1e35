// The split of the screen into the lobby and the battle band above it, in world units.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

class GameScreen {
 public:
  // The lobby's share of the screen's height.
  float LobbyHeightRate = 0.675f;
  Ref<Object> BattleCameraT;

  // Measured once, by Initialize(). Left and right lie around world x 0.
  float ScreenRate = 0;            // width over height
  float LobbyScreenSize = 0;       // half the lobby camera's height
  float LobbyScreenWorldRate = 0;  // world units to a pixel
  float LobbyWorldWidth = 0;
  float LobbyOffsetTop = 0;
  float LobbyOffsetBottom = 0;
  Vec2 LobbyOffsetLeftTop{0};
  Vec2 LobbyOffsetRightTop{0};
  Vec2 LobbyOffsetCenter{0};
  float LobbyOffsetLeft = 0;
  float LobbyOffsetRight = 0;
  float LobbyWorldOffsetFloorTop = 0;
  float LobbyWorldOffsetFloorBottom = 0;

  // These follow the battle camera as it moves and zooms.
  float BattleScreenSize() const;
  float BattleWorldWidth() const;
  float GetBattleViewOffsetLeft() const;
  float GetBattleViewOffsetRight() const;
  Vec2 BattleOffsetLeftBottom() const { return LobbyOffsetLeftTop; }

  void InitializeDefaultBattleCamera();
  void Initialize();
  // Stands the battle camera's view on the lobby's top edge.
  void InitializeBattleSpace();

 private:
  void InitializeLobbySpace();
  void InitializeSafeAreaBattleCamera();
  void placeBattleBand(float bottomShare);

  float battleAreaHeight = 0;
};

// The root of the lobby: every object of it that code reaches. It is GameHost::Bind->Lobby.
#pragma once

#include "core/pages/SubScene.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class UIWindowForCloud;

class SubScene_Lobby : public SubScene {
 public:
  Ref<engine::RectTransform> LobbyAreaRect;
  // The heights of LobbyTop, Floor and MainMenuTop measure the lobby.
  Ref<Object> LobbyTop;
  Ref<Object> BeastParent;
  Ref<Object> Floor;
  Ref<Object> FloorMesh;
  Ref<Object> MainMenuTop;
  Ref<engine::Text> Gold, Candy, Meat, Level;
  Ref<engine::Button> Option;
  Ref<engine::Image> EndingCurtainWhite, EndingCurtainBlack;
  Ref<UIWindowForCloud> CloudCheckWindow;

  // The lobby's area lies between these two shares of the screen's height.
  void Initialize(float screenRate, float bottom);
};

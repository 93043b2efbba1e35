// The root of the title scene.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Button;
class Canvas;
class Image;
}  // namespace engine

class SetUIBoundsForNotch;

class Scene_Title : public engine::Component {
 public:
  Ref<engine::Canvas> UICanvas;
  Ref<SetUIBoundsForNotch> UIBounds;
  // These two are shown until the player's state has loaded.
  Ref<engine::Image> BlackMask;
  Ref<Object> InitGO;
  // Waits for its boolean "StartIntro".
  Ref<engine::Animator> IntroAni;
  Ref<engine::Animator> LogoAni;
  Ref<engine::Button> StartButton;
};

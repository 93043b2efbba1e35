// What the new-beast and the level-up window share: they fade in, pay their reward, and only then can be
// closed.
#pragma once

#include "engine/Engine.h"

namespace engine {
class Button;
class ParticleSystem;
class RectTransform;
}  // namespace engine

class UIRewardWindow : public engine::Component {
 public:
  // Both close the window.
  Ref<engine::Button> Background, Okay;
  // The part that reaches highest, which toasts stand above.
  Ref<engine::RectTransform> Top;
  // The effect is cloned under FXParent at the first showing.
  Ref<Object> FXParent;
  Ref<engine::ParticleSystem> UIFX;

  bool IsWindowOpen = false;

 protected:
  // Takes the lobby's touch and the back key. The window stays hidden until fadeIn.
  void open();
  void fadeIn(Action afterFadeIn);
  // The window has just been hidden.
  virtual void onClosed() = 0;

 private:
  void Initialize();
  void listenToBackKey();
  void setButtonsEnabled(bool enabled);
  void closeWindow();

  bool isInitialized = false;
};

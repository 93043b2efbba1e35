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
  // The window comes by itself, and unless it comes over another window it gives way to a finger that is
  // down as the fade is to begin or that comes down while it lasts, before anything is paid: it waits for the
  // finger again, and a press that the fade held up goes to what lies under it.
  void fadeIn(Action afterFadeIn);
  // Once for each reward: a window that gave way to a finger and comes back is the same news.
  void playOpeningSound(const std::string& name);
  // The window has just been hidden.
  virtual void onClosed() = 0;

 private:
  void Initialize();
  void listenToBackKey();
  void setButtonsEnabled(bool enabled);
  void closeWindow();
  engine::Routine giveWayToAPress(engine::RoutineHandle fade, Action stopFade);
  bool mayGiveWay() const;
  // Undoes open, and asks for the window again.
  void giveWay();
  // And the finger that is down comes down afresh on what lies under the window.
  void giveWayToThePress();

  bool isInitialized = false;
  bool hasSounded = false;
};

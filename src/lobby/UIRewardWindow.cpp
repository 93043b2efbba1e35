#include "lobby/UIRewardWindow.h"

#include "core/App.h"
#include "core/GameHost.h"
#include "core/ui/UIService.h"
#include "engine/input/ColliderTouch.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Pointer.h"
#include "lobby/LobbyRuler.h"

void UIRewardWindow::Initialize() {
  UIFX = engine::Clone(UIFX, FXParent);
  UIFX->Host()->SetLocalPosition(Vec3(0));
  UIFX->Host()->SetLocalScale(1);
  for (const auto& button : {Background, Okay}) {
    button->OnClick.Add([self = Ref(this)] { self->closeWindow(); });
  }
  setButtonsEnabled(false);
  isInitialized = true;
}

void UIRewardWindow::open() {
  if (!isInitialized) Initialize();
  GameHost::LobbyRuler->RequestBeastTouchDisable();
  IsWindowOpen = true;
  App::Instance()->UI->OpenWindow(Host(), Top);
  listenToBackKey();
}

void UIRewardWindow::listenToBackKey() {
  // The key does nothing until the reward has been paid.
  App::Instance()->BackKeyExecute.Push(
      this, [self = Ref(this)] { self->Okay->Interactable ? self->closeWindow() : self->listenToBackKey(); });
}

void UIRewardWindow::fadeIn(Action afterFadeIn) {
  constexpr float kFadeSpeed = 8;

  if (mayGiveWay()) {
    // Until now only the beasts were out of the finger's reach.
    giveWay();
    return engine::ColliderTouch::PressAgain();
  }
  // Should the other window be open too, this one covers it and is the first to close.
  Host()->SetSiblingIndex(Host()->Parent()->ChildCount());
  listenToBackKey();
  const FadeHandle fade = App::Instance()->UI->FadeInWindow(
      Host(), kFadeSpeed, /*needBlock=*/true, [self = Ref(this), afterFadeIn = std::move(afterFadeIn)] {
        // A press that came down in the frame in which the fade ends still found the touches held.
        if (self->mayGiveWay()) return self->giveWayToThePress();
        afterFadeIn();
        self->setButtonsEnabled(true);
      });
  StartRoutine(giveWayToAPress(fade, [fade] { fade.Stop(); }));
}

engine::Routine UIRewardWindow::giveWayToAPress(engine::RoutineHandle fade, Action stopFade) {
  for (; fade.IsRunning(); co_await engine::NextFrame()) {
    if (!mayGiveWay()) continue;
    stopFade();
    giveWayToThePress();
    co_return;
  }
}

void UIRewardWindow::giveWayToThePress() {
  giveWay();
  engine::PointerRouter::PressAgain();
  engine::ColliderTouch::PressAgain();
}

// Over another window the finger is on that one, and what this covers is no press on the game.
bool UIRewardWindow::mayGiveWay() const {
  return engine::Input::FingerDown() && !App::Instance()->UI->IsAnotherWindowOpen(Host());
}

void UIRewardWindow::giveWay() {
  IsWindowOpen = false;
  Host()->SetActive(false);
  App::Instance()->UI->CloseWindow(Host());
  App::Instance()->BackKeyExecute.Remove(this);
  GameHost::LobbyRuler->RequestBeastTouchEnable();
  GameHost::LobbyRuler->ShowWaitingWindows();
}

void UIRewardWindow::playOpeningSound(const std::string& name) {
  if (!std::exchange(hasSounded, true)) App::PlayUISound(name);
}

void UIRewardWindow::setButtonsEnabled(bool enabled) {
  Background->Interactable = Okay->Interactable = enabled;
}

void UIRewardWindow::closeWindow() {
  IsWindowOpen = false;
  Host()->SetActive(false);
  App::Instance()->UI->CloseWindow(Host());
  setButtonsEnabled(false);
  hasSounded = false;
  App::Instance()->BackKeyExecute.Remove(this);
  GameHost::LobbyRuler->RequestBeastTouchEnable();
  onClosed();
}

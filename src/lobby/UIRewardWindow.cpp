#include "lobby/UIRewardWindow.h"

#include "core/App.h"
#include "core/GameHost.h"
#include "core/ui/UIService.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Controls.h"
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

  // Should the other window be open too, this one covers it and is the first to close.
  Host()->SetSiblingIndex(Host()->Parent()->ChildCount());
  listenToBackKey();
  App::Instance()->UI->FadeInWindow(Host(), kFadeSpeed, /*needBlock=*/true,
                                    [self = Ref(this), afterFadeIn = std::move(afterFadeIn)] {
                                      afterFadeIn();
                                      self->setButtonsEnabled(true);
                                    });
}

void UIRewardWindow::setButtonsEnabled(bool enabled) {
  Background->Interactable = Okay->Interactable = enabled;
}

void UIRewardWindow::closeWindow() {
  IsWindowOpen = false;
  Host()->SetActive(false);
  App::Instance()->UI->CloseWindow(Host());
  setButtonsEnabled(false);
  App::Instance()->BackKeyExecute.Remove(this);
  GameHost::LobbyRuler->RequestBeastTouchEnable();
  onClosed();
}

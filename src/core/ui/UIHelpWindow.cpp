/*
 * Opens a modal help panel with a fade and closes it at once, from either button or the back key.
 * Each opening pushes a back key entry under the window itself, which closeWindow removes again.
 * The buttons stay off from a close until the next fade-in has ended.
 */
#include "core/ui/UIHelpWindow.h"

#include "core/App.h"
#include "core/FloorsAbove.h"
#include "core/ui/UIService.h"
#include "core/ui/UIStringController.h"
#include "engine/ui/Controls.h"

void UIHelpWindow::Initialize() {
  for (const auto& button : {Background, Okay}) button->OnClick.Add([this] { closeWindow(true); });
  enableButtons(false);
  isInitialized = true;
}

void UIHelpWindow::ShowWindow(int subjectID, int contentID, Action afterFadeIn) {
  core_above::Lobby->RequestBeastTouchDisable();
  Subject->ChangeStringID(subjectID);
  Content->ChangeStringID(contentID);
  open(true, std::move(afterFadeIn));
}

void UIHelpWindow::open(bool backKeyRestoresTouch, Action afterFadeIn) {
  constexpr float kFadeSpeed = 16;

  // Set up on the first opening, so the click handlers are added once, and a window that is never
  // opened adds none.
  if (!isInitialized) Initialize();
  Ref self = this;
  App::Instance()->BackKeyExecute.Push(
      this, [self, backKeyRestoresTouch] { self->closeWindow(backKeyRestoresTouch); });
  App::PlayUISound("Lobby_WindowOpen");
  App::Instance()->UI->FadeInWindow(Host(), kFadeSpeed, true, [self, afterFadeIn] {
    // The caller's step runs before the buttons wake, so it is done before a click on them can
    // close the window.
    engine::Call(afterFadeIn);
    self->enableButtons(true);
  });
}

void UIHelpWindow::closeWindow(bool beastTouch) {
  App::Instance()->BackKeyExecute.Remove(this);
  Host()->SetActive(false);
  App::PlayUISound("Lobby_MenuClick");
  App::PlayUISound("Lobby_WindowClose");
  enableButtons(false);
  if (beastTouch) core_above::Lobby->RequestBeastTouchEnable();
}

void UIHelpWindow::enableButtons(bool enabled) {
  Background->SetEnabled(enabled);
  Okay->SetEnabled(enabled);
}

void UIEquipHelpWindow::ShowWindow(int, int, Action afterFadeIn) { open(false, std::move(afterFadeIn)); }

void UIEquipHelpButton::OnCreated() {
  SelfButton = Host()->Get<engine::Button>();
  SelfButton->OnClick.Add([this] { HelpWindow->ShowWindow(kSubject, kContent); });
}

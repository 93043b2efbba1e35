/*
 * Shows a window that blocks beast touches while open; the button and the back key both close it
 * through closeWindow.
 */
#include "meta/tutorial/UIBeastLockTutorialWindow.h"

#include "core/App.h"
#include "core/GameHost.h"
#include "core/ui/UIService.h"
#include "engine/ui/Controls.h"
#include "lobby/LobbyRuler.h"

void UIBeastLockTutorialWindow::Initialize() {
  isInitialized = true;
  Okay->OnClick.Add([this] { closeWindow(); });
}

void UIBeastLockTutorialWindow::ShowWindow() {
  constexpr float kFadeSpeed = 16;

  // Runs once, so reopening does not add a second click handler.
  if (!isInitialized) Initialize();
  IsWindowOpen = true;
  GameHost::LobbyRuler->RequestBeastTouchDisable();
  App::Instance()->BackKeyExecute.Push(this, [self = Ref(this)] { self->closeWindow(); });
  App::Instance()->UI->FadeInWindow(Host(), kFadeSpeed, /*needBlock=*/true);
}

void UIBeastLockTutorialWindow::closeWindow() {
  App::Instance()->BackKeyExecute.Remove(this);
  Host()->SetActive(false);
  GameHost::LobbyRuler->RequestBeastTouchEnable();
  // Cleared last: whoever polls this flag finds touches already back on.
  IsWindowOpen = false;
}

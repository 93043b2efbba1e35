/*
 * Shows a boss's name, portrait and story over the lobby, and undoes on closing what opening
 * changed: the beast touch, the back key's handler and the library camera.
 */
#include "meta/collections/UIBossLibraryStoryWindow.h"

#include "core/App.h"
#include "core/GameHost.h"
#include "core/ui/UIService.h"
#include "core/ui/UIStringController.h"
#include "engine/render/Camera.h"
#include "engine/ui/Controls.h"
#include "lobby/LobbyRuler.h"
#include "lobby/SubScene_Lobby.h"
#include "meta/collections/UIBossLibrary.h"

namespace {

// It draws over all of the lobby, this window included.
void SetLibraryCamera(bool on) { LobbyRuler::LobbyBind()->BossLibraryCamera->LibCamera->SetEnabled(on); }

}  // namespace

// ShowWindow calls this on first use only; a second run would add the click handlers again.
void UIBossLibraryStoryWindow::Initialize() {
  isInitialized = true;
  for (const auto& button : {Background, Okay}) button->OnClick.Add([this] { closeWindow(true); });
  setButtons(false);
}

void UIBossLibraryStoryWindow::ShowWindow(int bossID, int contentID) {
  constexpr float kFadeSpeed = 16;

  if (!isInitialized) Initialize();
  GameHost::LobbyRuler->RequestBeastTouchDisable();
  BossName->ChangeStringID(bossID);
  Content->ChangeStringID(contentID);
  Portrait->Sprite = UIBossLibraryItem::GetPortrait(bossID);

  const auto app = App::Instance();
  const Ref self = this;
  app->BackKeyExecute.Push(this, [self] { self->closeWindow(true); });
  App::PlayUISound("Lobby_WindowOpen");
  SetLibraryCamera(false);
  // The buttons come on only when the fade reports its end, so a tap during it does nothing.
  app->UI->FadeInWindow(Host(), kFadeSpeed, /*needBlock=*/true, [self] { self->setButtons(true); });
}

void UIBossLibraryStoryWindow::closeWindow(bool enableBeastTouch) {
  // Removes the handler under the same key, this window, with which ShowWindow pushed it.
  App::Instance()->BackKeyExecute.Remove(this);
  Host()->SetActive(false);
  App::PlayUISound("Lobby_MenuClick");
  App::PlayUISound("Lobby_WindowClose");
  SetLibraryCamera(true);
  // Leaves the buttons off for the next fade, since ShowWindow turns them off only on first use.
  setButtons(false);
  if (enableBeastTouch) GameHost::LobbyRuler->RequestBeastTouchEnable();
}

void UIBossLibraryStoryWindow::setButtons(bool enabled) {
  Background->Interactable = Okay->Interactable = enabled;
}

/*
 * Opens the window under a lane slot with cleared rows, then lets the fade-in's callback look up
 * the figures and start their count. The close button stays off until that callback runs. Closing
 * only hides the host, and OnDisabled then reports it to the UI service, so the window is also
 * signed off when something else hides it.
 */
#include "lobby/lanes/UIBeastInfoWindow.h"

#include "core/App.h"
#include "core/ui/UIService.h"
#include "data/PhoneInfo.h"
#include "engine/ui/Controls.h"
#include "lobby/lanes/UIBeastInfoStatGroup.h"

void UIBeastInfoWindow::Initialize(Vec2 slotPos) {
  // Set once, so the buttons get their listeners a single time. The height comes from the first
  // slot shown; later calls move only the arrow.
  isInitialized = true;
  for (const auto& button : {Close, Background}) button->OnClick.Add([this] { closeWindow(); });

  Vec3 position = Host()->Position();
  position.y = slotPos.y - distFromSlot - PhoneInfo::ScreenRatio;
  Host()->SetPosition(position);
  Close->Interactable = false;
}

void UIBeastInfoWindow::ShowWindow(int beastID, Vec2 slotPos) {
  constexpr float kFadeSpeed = 16;

  if (!isInitialized) Initialize(slotPos);
  Arrow->Translate({slotPos.x - Arrow->Position().x, 0, 0});
  for (const auto& row : Stats) {
    row->StopShowValueEvent();
    row->ClearStat();
  }

  const auto app = App::Instance();
  const Ref self = this;
  // Paired with the Remove in closeWindow, which uses the same key.
  app->BackKeyExecute.Push(this, [self] { self->closeWindow(); });
  // Toasts stand over it, not on its rows.
  app->UI->OpenWindow(Host(), Top);
  App::PlayUISound("Lobby_WindowOpen");
  app->UI->FadeInWindow(Host(), kFadeSpeed, /*needBlock=*/true, [self, beastID] { self->ShowStat(beastID); });
}

void UIBeastInfoWindow::ShowStat(int beastID) {
  Close->Interactable = true;
  for (const auto& row : Stats) {
    row->FindStats(beastID);
    row->ShowStats();
  }
}

void UIBeastInfoWindow::closeWindow() {
  App::Instance()->BackKeyExecute.Remove(this);
  Host()->SetActive(false);
  App::PlayUISound("Lobby_MenuClick");
  App::PlayUISound("Lobby_WindowClose");
  Close->Interactable = false;
}

void UIBeastInfoWindow::OnDisabled() {
  if (const auto app = App::Instance()) app->UI->CloseWindow(Host());
}

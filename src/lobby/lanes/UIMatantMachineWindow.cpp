/*
 * Puts the question for one beast and gives the answer through one of two callbacks. The buttons
 * and the back key all pass through closeWindow first. The buttons stay inactive until the window
 * has faded in, and closeWindow switches them off again for the next showing.
 */
#include "lobby/lanes/UIMatantMachineWindow.h"

#include "core/App.h"
#include "core/GameHost.h"
#include "core/assets/BeastElements.h"
#include "core/ui/UIService.h"
#include "core/ui/UIStringController.h"
#include "data/GameData.h"
#include "data/Localize.h"
#include "data/UserProperty.h"
#include "engine/text/Format.h"
#include "engine/ui/Controls.h"

void UIMatantMachineWindow::Initialize() {
  constexpr int kQuestion = 60000001;

  isInitialized = true;
  TargetName->ChangeStringID(kQuestion);
  CancelButton->Interactable = ExecuteButton->Interactable = false;
}

void UIMatantMachineWindow::ShowPopup(int id, Action onCancel, Action onExecute) {
  constexpr float kFadeSpeed = 16;

  if (!isInitialized) Initialize();
  const auto app = App::Instance();
  const int cost = GameHost::GameDB->MutantChangeDic.At(id).Cost;
  BeastIcon->Sprite = app->BeastElements->GetLobbyBeastIconSprite(id);
  // A mutant's ID is that of its beast plus one.
  const int mutant = id + 1;
  MutantIcon->Sprite = UserProperty::BeastKnownDic.At(mutant)
                           ? app->BeastElements->GetLobbyBeastIconSprite(mutant)
                           : UnknownMutant;
  TargetName->SetTextValue(Localize::Word(id));
  Cost->SetText(engine::Format("{0:#,##0}", cost));
  // Having exactly the price is enough: at a cost of 500 the mask shows with 499 Candy and not
  // with 500.
  NoMoneyMask->SetActive(UserProperty::Candy.Value() < cost);

  const Ref self = this;
  const auto closeThen = [self](Action answer) -> Action {
    return [self, answer] {
      // Closing comes first, so the back key entry is gone and the window hidden by the time the
      // callback runs.
      self->closeWindow();
      answer();
    };
  };
  // The window is used again for other beasts. Listeners left from the last showing would answer
  // for the earlier one too.
  CancelButton->OnClick.Clear();
  CancelButton->OnClick.Add([] { App::PlayUISound("Lobby_MenuClick"); });
  CancelButton->OnClick.Add(closeThen(onCancel));
  ExecuteButton->OnClick.Clear();
  ExecuteButton->OnClick.Add([] { App::PlayUISound("Lobby_Yes"); });
  ExecuteButton->OnClick.Add(closeThen(onExecute));
  app->BackKeyExecute.Push(this, closeThen(onCancel));

  App::PlayUISound("Lobby_WindowOpen");
  app->UI->FadeInWindow(Host(), kFadeSpeed, /*needBlock=*/true, [self, cost] {
    self->CancelButton->Interactable = true;
    // Compared again when the fade ends, as the amount of Candy may have changed since the mask
    // was set.
    self->ExecuteButton->Interactable = UserProperty::Candy.Value() >= cost;
  });
}

void UIMatantMachineWindow::closeWindow() {
  App::Instance()->BackKeyExecute.Remove(this);
  CancelButton->Interactable = ExecuteButton->Interactable = false;
  Host()->SetActive(false);
  App::PlayUISound("Lobby_WindowClose");
}

/*
 * Reads both toggles on every update to enable and colour the button, whose click stores the
 * consent and destroys the window. The same update turns Escape into a question about leaving,
 * which hides this window meanwhile.
 */
#include "meta/options/UIAgreementKR.h"

#include "core/App.h"
#include "core/ui/UIService.h"
#include "data/PhoneInfo.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"

using namespace engine;

void UIAgreementKR::OnCreated() {
  Scaler->SetMatch(PhoneInfo::ScreenMatchValue);
  AgreeFinal->SetEnabled(false);
  AgreeFinal->OnClick.Add([this] {
    App::Instance()->IsAgreedKR = true;
    PhoneInfo::SetKRAgreementAccepted(true);
    Host()->SetActive(false);
    Destroy(Host());
  });
}

void UIAgreementKR::OnUpdate() {
  const bool mayAgree = CheckToggleA->IsOn() && CheckToggleB->IsOn();
  AgreeFinal->SetEnabled(mayAgree);
  AgreeFinal->Image->Color = mayAgree ? OkayColor : DisableColor;

  // The application holds the back key during its start-up, so this window answers it itself.
  if (!Input::KeyPressed(KeyCode::Escape)) return;
  if (WindowObj->ActiveSelf()) {
    WindowObj->SetActive(false);
    App::Instance()->UI->ShowGameExitWindow([panel = WindowObj] { panel->SetActive(true); });
  } else {
    // The window is hidden while the exit question is up, so the press goes to the top handler.
    App::Instance()->BackKeyExecute.RunTop();
  }
}

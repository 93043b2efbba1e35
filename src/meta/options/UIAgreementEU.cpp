/*
 * Moves one consent dialog between three windows: the consent, an alert before quitting, and a
 * last one that can only quit. The buttons start fades, and the fades' callbacks set panel and
 * allowBack, so back stays shut while windows change. At the first start OnUpdate reads Escape
 * itself; from the options the handlers pushed on BackKeyExecute answer instead.
 */
#include "meta/options/UIAgreementEU.h"

#include "core/App.h"
#include "core/sound/SoundSystem.h"
#include "core/ui/UIService.h"
#include "data/PhoneInfo.h"
#include "engine/Application.h"
#include "engine/input/Input.h"
#include "engine/net/Browser.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Ui.h"

using namespace engine;

namespace {

constexpr float kFadeInSpeed = 16, kFadeOutSpeed = 24;

void fadeIn(Ref<Object> window, Action done = {}) {
  App::PlayUISound("Lobby_WindowOpen");
  App::Instance()->UI->FadeInWindow(window, kFadeInSpeed, true, std::move(done));
}

void fadeOut(Ref<Object> window, Action done) {
  App::Instance()->UI->FadeOutWindow(window, kFadeOutSpeed, true, std::move(done));
}

}  // namespace

// The options clone this window under the lobby's object, so a parent named App marks the
// start-up.
bool UIAgreementEU::IsFirstWindow() const { return Host()->Parent()->Name == "App"; }

void UIAgreementEU::SendToLearnMore() { OpenInBrowser(Settings::Text("addresses/privacyPolicy")); }

void UIAgreementEU::OnCreated() {
  Scaler->SetMatch(PhoneInfo::ScreenMatchValue);
  Agree->OnClick.Add([this] {
    App::PlayUISound("Lobby_TurnOn");
    App::Instance()->IsAgreedEU = true;
    PhoneInfo::SetEUAgreementAccepted(true);
    CloseAgreeWindow();
  });
  for (const auto& button : {LearnMore, QuitLearnMore}) button->OnClick.Add(SendToLearnMore);
  for (const auto& button : {Disagree, Close}) button->OnClick.Add([this] { askToQuit(); });
  QuitNo->OnClick.Add([this] { stay(); });
  QuitYes->OnClick.Add([this] { withdraw(); });
  QuitConfirm->OnClick.Add(Application::Quit);
  // Close asks to quit, as Disagree does, so it shows at the first start alone; from the options
  // the back key closes the window.
  Close->Host()->SetActive(IsFirstWindow());
  CloseIcon->Host()->SetActive(IsFirstWindow());
}

void UIAgreementEU::OnEnabled() {
  QuitAlertWindowObj->SetActive(false);
  QuitFinalWindowObj->SetActive(false);
  // The back key gets its handler when the fade has ended, so a press cannot close a half-open
  // window.
  fadeIn(AgreeWindowObj, [self = Ref(this)] {
    self->allowBack = true;
    App::Instance()->BackKeyExecute.Push(&*self, [self] { self->CloseAgreeWindow(); });
  });
}

// The application holds the back key during its start-up, so the first window answers it itself.
void UIAgreementEU::OnUpdate() {
  if (!allowBack || !IsFirstWindow() || !Input::KeyPressed(KeyCode::Escape)) return;
  // askToQuit leaves panel to its fade's callback, so one press does not normally run both lines.
  if (panel == Panel::Consent) askToQuit();
  if (panel == Panel::Alert) stay();
}

void UIAgreementEU::OnDisabled() {
  for (const auto& each : {AgreeWindowObj, QuitAlertWindowObj, QuitFinalWindowObj}) each->SetActive(false);
  App::Instance()->BackKeyExecute.Remove(this);
}

void UIAgreementEU::askToQuit() {
  allowBack = false;
  App::PlayUISound("Lobby_TurnOff");
  fadeIn(QuitAlertWindowObj, [self = Ref(this)] {
    self->panel = Panel::Alert;
    self->allowBack = true;
    // From the options, back now means the same as QuitNo.
    if (!self->IsFirstWindow()) App::Instance()->BackKeyExecute.Push(&*self, [self] { self->stay(); });
  });
}

// At the first start the question is still open; later the consent stays as it was and the window goes.
void UIAgreementEU::stay() {
  allowBack = false;
  App::PlayUISound("Lobby_WindowClose");
  fadeOut(QuitAlertWindowObj, [self = Ref(this)] {
    self->panel = Panel::Consent;
    self->allowBack = true;
    if (!self->IsFirstWindow()) Destroy(self->Host());
  });
}

void UIAgreementEU::withdraw() {
  const auto app = App::Instance();
  // OnUpdate has no branch for Final, so Escape does nothing from here on.
  panel = Panel::Final;
  app->HoldBackKey();  // for good: only quitting is left
  app->RequestPauseGame();
  PhoneInfo::SetEUAgreementAccepted(false);
  app->Sound->Bgm->Pause(0);
  fadeIn(QuitFinalWindowObj);
}

void UIAgreementEU::CloseAgreeWindow() {
  // Without this, Escape during the closing fade of the first window would open the quit alert.
  allowBack = false;
  App::Instance()->BackKeyExecute.Remove(this);
  App::PlayUISound("Lobby_WindowClose");
  fadeOut(AgreeWindowObj, [window = Host()] { Destroy(window); });
}

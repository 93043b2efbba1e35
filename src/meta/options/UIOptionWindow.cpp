/*
 * Wires the options window at its first opening and refreshes its look at each one. The controls
 * write to UserProperty or PhoneInfo and apply the value at once, and a switch then redraws all
 * the rows through SetVisualStates. Closing the window hands the settings to
 * PhoneInfo::SetCurrentConfigData. The lobby's beasts take no touches in between, so OpenWindow
 * and closeWindow have to stay paired.
 */
#include "meta/options/UIOptionWindow.h"

#include "battle/stage/flow/GameHostBattle.h"
#include "core/App.h"
#include "core/assets/UIElements.h"
#include "core/sound/SoundSystem.h"
#include "core/ui/Notice.h"
#include "core/ui/UIService.h"
#include "core/ui/UIStringController.h"
#include "data/Localize.h"
#include "data/PhoneInfo.h"
#include "data/UserProperty.h"
#include "engine/Application.h"
#include "engine/ui/Ui.h"
#include "lobby/LobbyRuler.h"
#include "lobby/Scene_World.h"
#include "lobby/SubScene_Lobby.h"
#include "meta/options/UIAgreementEU.h"
#include "meta/options/UICloudService.h"
#include "platform/AdManager.h"
#include "platform/store/GameService.h"

using namespace engine;

namespace {

constexpr int kOn = 82000005, kOff = 82000006, kSixtyFrames = 82000007, kThirtyFrames = 82000008;
constexpr int kSignInFirst = 99003001;

void showRestoreResult(int content, int height) {
  constexpr int kTitle = 82000070;
  ShowNotice(kTitle, Localize::Word(content), 150, height);
}

}  // namespace

void UIOptionWindow::OpenWindow() {
  constexpr float kFadeSpeed = 16;

  const auto app = App::Instance();
  // The wiring adds callbacks, so a second run would make each click act twice.
  if (!isInitialized) Initialize();
  LangText->SetText(app->LanguageWord.At(PhoneInfo::Language()));
  RestorePurchase->Host()->SetActive(false);
  GameHost::LobbyRuler->RequestBeastTouchDisable();
  app->BackKeyExecute.Push(this, [self = Ref(this)] { self->closeWindow(); });
  SetVisualStates();
  App::PlayUISound("Lobby_WindowOpen");
  // Background and Close come alive when the fade is over.
  app->UI->FadeInWindow(Host(), kFadeSpeed, true, [self = Ref(this)] { self->allowClosing(true); });
}

void UIOptionWindow::Initialize() {
  constexpr float kConsentRowHeight = 46;

  const auto app = App::Instance();
  CloudName->ChangeStringID(UIOptionCloudPopup::kCloudName);
  CloudLoginMaskText->ChangeStringID(kSignInFirst);
  // The cloud buttons close the options too; their question is a second callback, added after this
  // one.
  for (const auto& button : {Background, Close, CloudUpload, CloudDownload})
    button->OnClick.Add([this] { closeWindow(); });
  CloudUpload->OnClick.Add(UIOptionCloudPopup::ShowPopupFirstCloudUpload);
  CloudDownload->OnClick.Add(UIOptionCloudPopup::ShowPopupFirstCloudDownload);
  allowClosing(false);

  // The stored volume is set before the listener is added, so filling the slider neither writes
  // the value back nor, for SFX below, plays a sound.
  BGM->SetValue(UserProperty::BGM);
  BGM->OnValueChanged.Add(
      [app](float value) { app->Sound->Bgm->SetVolumn(UserProperty::BGM = RoundToInt(value)); });
  SFX->SetValue(UserProperty::SFX);
  SFX->OnValueChanged.Add([app](float value) {
    app->Sound->Fx->SetVolumn(UserProperty::SFX = RoundToInt(value));
    // Played after the volume is set, so the player hears the new level.
    App::PlayUISound("Lobby_TurnOn");
  });

  ChangeLangLeft->OnClick.Add([this] { stepLanguage(-1); });
  ChangeLangRight->OnClick.Add([this] { stepLanguage(1); });
  wireSwitch(Frame, [](bool isHigh) {
    // What is kept is a flag, not a rate: 1 means 60 frames and 0 means 30.
    UserProperty::Frame = isHigh;
    Clock::TargetFrameRate = isHigh ? 60 : 30;
  });
  wireSwitch(PreventSleep,
             [](bool isOn) { Application::KeepsScreenAwake = UserProperty::PreventSleep = isOn; });
  wireSwitch(PushNotice, [app](bool isOn) {
    UserProperty::PushNotice = isOn;
    app->UI->ShowPushConsentResult(/*forceAgree=*/false);
  });

  MoreGameBtn->OnClick.Add([] { AdManager::Instance()->OpenMoreGame(); });
  // Each click makes a new window, which destroys itself when closed. Its place under the lobby
  // tells it that this is not the first start.
  AgreementEU->OnClick.Add(
      [app] { Clone(app->UIElements->agreementEU, GameHost::Bind->Lobby->Host())->Host()->SetActive(true); });

  RestorePurchaseObj->SetActive(false);
  AllowHapticObj->SetActive(false);
  AgreementEU->Host()->SetActive(PhoneInfo::IsEUCountry());
  // The window grows to make room for the consent row. Running this again would add another 46.
  if (PhoneInfo::IsEUCountry()) WindowRect->SetSize(WindowRect->Size() + Vec2(0, kConsentRowHeight));
  isInitialized = true;
}

void UIOptionWindow::wireSwitch(const Switch& row, std::function<void(bool)> set) {
  // Left passes false and right passes true. The redraw after set then disables the button just
  // pressed, as its state is now reached.
  for (bool isOn : {false, true}) {
    (isOn ? row.Right : row.Left)->OnClick.Add([this, set, isOn] {
      set(isOn);
      App::PlayUISound(isOn ? "Lobby_TurnOn" : "Lobby_TurnOff");
      SetVisualStates();
    });
  }
}

void UIOptionWindow::SetVisualStates() {
  tint(ChangeLangLeft, true, ColorEnable);
  tint(ChangeLangRight, true, ColorEnable);
  showSwitch(Frame, UserProperty::Frame == 1, kSixtyFrames, kThirtyFrames);
  showSwitch(PreventSleep, UserProperty::PreventSleep, kOn, kOff);
  showSwitch(PushNotice, UserProperty::PushNotice, kOn, kOff);
  showSwitch(AllowHaptic, UserProperty::AllowHaptic, kOn, kOff);

  // Both the network and the sign-in to the store are needed. They are looked up at each redraw,
  // so a change shows at the next opening or switch.
  const bool hasCloud = PhoneInfo::IsEnableNetwork() && Pellowick::Service::GameService::IsConnect();
  tint(CloudUpload, hasCloud, CloudUploadEnableColor);
  tint(CloudDownload, hasCloud, CloudDownloadEnableColor);
  CloudLoginMask->SetActive(!hasCloud);
  MoreGameBtn->Host()->SetActive(AdManager::Instance()->HasMoreGame());
}

// Just the button that would change the state is live: when the row is on, Left is enabled and
// Right is greyed.
void UIOptionWindow::showSwitch(const Switch& row, bool isOn, int onWord, int offWord) {
  tint(row.Left, isOn, ColorEnable);
  tint(row.Right, !isOn, ColorEnable);
  row.Text->ChangeStringID(isOn ? onWord : offWord);
}

void UIOptionWindow::tint(Ref<Button> button, bool enabled, Color enabledColor) {
  button->Image->Color = enabled ? enabledColor : ColorDisable;
  button->SetEnabled(enabled);
}

void UIOptionWindow::stepLanguage(int step) {
  const int count = App::Instance()->LanguageWord.Count();
  // Adding count keeps the remainder from going negative: with 5 languages, a step of -1 from 0
  // gives 4, and a step of 1 from 4 gives 0. This relies on the values of eLang running from 0
  // without gaps.
  changeLang(static_cast<eLang>((static_cast<int>(PhoneInfo::Language()) + step + count) % count));
}

void UIOptionWindow::changeLang(eLang lang) {
  const auto app = App::Instance();
  // Stored first, because the last line reads the language back from PhoneInfo.
  PhoneInfo::SetLanguage(lang);
  LangText->SetText(app->LanguageWord.At(lang));
  App::PlayUISound("Lobby_TurnOn");
  app->ChangeLanguage(PhoneInfo::Language());
}

void UIOptionWindow::closeWindow() {
  App::Instance()->BackKeyExecute.Remove(this);
  PhoneInfo::SetCurrentConfigData();
  Host()->SetActive(false);
  App::PlayUISound("Lobby_MenuClick");
  App::PlayUISound("Lobby_WindowClose");
  // The window is kept for the next opening, whose fade must again start with these buttons off.
  allowClosing(false);
  GameHost::LobbyRuler->RequestBeastTouchEnable();
}

void UIOptionWindow::allowClosing(bool allowed) {
  Background->SetEnabled(allowed);
  Close->SetEnabled(allowed);
}

// Coming back reads the settings file again, which would undo what was changed in the open window.
void UIOptionWindow::OnApplicationPause(bool paused) {
  if (paused) PhoneInfo::SetCurrentConfigData();
}

void UIOptionWindow::ShowIOSRestoreFail() { showRestoreResult(82000071, 140); }

void UIOptionWindow::ShowIOSRestoreNoItem() { showRestoreResult(82000072, 95); }

void UIOptionUserID::OnCreated() {
  constexpr size_t kShown = 12;

  std::string id = PhoneInfo::UID();
  // Keeps the last 12 characters: an id of 20 loses its first 8. The min makes a shorter id lose
  // none, where a plain subtraction would wrap around.
  id.erase(0, id.size() - std::min(id.size(), kShown));
  // toupper is undefined for negative values, which a plain char may hold, hence the cast to
  // unsigned char.
  for (char& letter : id) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  Host()->Get<Text>()->SetText(id);
}

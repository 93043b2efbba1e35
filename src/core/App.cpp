/*
 * Runs what concerns the whole app: language, options, pausing, the back key and the network
 * warning. Other code reaches the one App through Instance(). Pauses and holds on the back key are
 * counted, so several callers can ask at once and the effect lasts until the last one lets go.
 * Start-up and the ending run through the member pointers in steps, which must be set before they
 * are called.
 */
#include "core/App.h"

#include "core/FloorsAbove.h"
#include "core/GameHost.h"
#include "core/pages/Page.h"
#include "core/sound/SoundSystem.h"
#include "core/ui/UIBlocker.h"
#include "core/ui/UIService.h"
#include "core/ui/UITabMenu.h"
#include "data/GameData.h"
#include "data/Localize.h"
#include "data/PhoneInfo.h"
#include "data/UserProperty.h"
#include "data/Words.h"
#include "engine/Application.h"
#include "engine/render/TextLayout.h"

using namespace engine;

namespace {

// Not quite 0, so that what must go on during a pause can divide by it.
constexpr float kPausedTimeScale = 1e-10f;
// The slowest time that still counts as running.
constexpr float kEndingTimeScale = 0.01f;

struct LanguageInfo {
  eLang language;
  const char* name;
  const char* tag;
};

constexpr LanguageInfo kLanguages[] = {
    {eLang::KR, "한국어", "ko"},      {eLang::EN, "English", "en"},    {eLang::JP, "日本語", "ja"},
    {eLang::ZhHant, "繁體", "zh-TW"}, {eLang::DE, "Deutsch", "de"},    {eLang::FR, "Français", "fr"},
    {eLang::ZhHans, "简体", "zh-CN"}, {eLang::ES, "Español", "es"},    {eLang::RU, "Русский", "ru"},
    {eLang::PT, "Português", "pt"},   {eLang::ID, "Indonesia", "id"},  {eLang::TH, "ภาษาไทย", "th"},
    {eLang::IT, "Italiano", "it"},    {eLang::VI, "tiếng Việt", "vi"},
};

}  // namespace

// Keeps what it finds, and searches again only while the reference is empty. Throws unless there
// is exactly one App.
Ref<App> App::Instance() {
  static constinit Ref<App> instance;
  if (instance) return instance;

  auto found = Object::FindAll<App>();
  if (found.size() > 1) throw std::logic_error("App 은 하나만 구동 될 수 있습니다.");
  if (found.empty()) throw std::logic_error("App이 구동되지 않음.");
  return instance = found.front();
}

void App::OnCreated() { (this->*steps.Created)(); }

void App::StartEnding() { StartRoutine((this->*steps.StartEnding)()); }

void App::FinishEnding() { StartRoutine((this->*steps.FinishEnding)()); }

void App::nameLanguages() {
  for (const auto& each : kLanguages) LanguageWord.Add(each.language, each.name);
}

void App::PlayUISound(const std::string& name) { Instance()->Sound->Fx->Play(eSFXType::UI, name); }

// Any name but "SubScene_Battle" gets the lobby's camera, unknown ones included.
Ref<Camera> App::GetSceneCamera(std::string_view sceneName) const {
  return sceneName == "SubScene_Battle" ? BattleCamera : LobbyCamera;
}

void App::ApplyUserSetting() {
  const OptionData options = PhoneInfo::OptionData();
  PhoneInfo::SetUserOptions(options);

  Sound->Bgm->SetVolumn(options.BGM);
  Sound->Fx->SetVolumn(options.SFX);
  // Only a Frame of exactly 1 gives 60; any other value gives 30.
  Clock::TargetFrameRate = options.Frame == 1 ? 60 : 30;
  Application::KeepsScreenAwake = options.PreventSleep;
}

// Listeners are told last, so they already find the new words and text layout. A language without
// a row in kLanguages would keep the former layout tag.
void App::ChangeLanguage(eLang language) {
  Lang = std::make_shared<Localize>(language);
  for (const auto& each : kLanguages) {
    if (each.language == language) TextLayout::SetLanguage(each.tag);
  }
  onChangeLang.Say(language);
}

TimeSpan App::LeaveTime() { return CurrentTime() - UserProperty::LastSavedTime; }

// Pause and background

bool App::IsPaused() const { return requestPauseGame > 0 || Clock::TimeScale < kEndingTimeScale; }

void App::RequestPauseGame() {
  ++requestPauseGame;
  PauseApp();
}

// Call once for each earlier request. After two requests the first resume leaves the count at 1
// and time stays stopped; the second brings it to 0 and time runs again.
void App::RequestResumeGame() {
  --requestPauseGame;
  ResumeApp();
}

// Only the first request sets the clock, so a pause during the ending leaves the ending's slow
// time as it is.
void App::PauseApp() {
  if (requestPauseGame == 1) Clock::TimeScale = kPausedTimeScale;
}

// Leaves the speed to GameDB instead of writing 1 here.
void App::ResumeApp() {
  if (requestPauseGame <= 0) GameHost::GameDB->SetGameSpeedBuff(/*forceSetup=*/true);
}

// The time scale alone would not count as paused, since IsPaused() asks for less than 0.01; the
// raised count makes it so.
void App::RequestEndingPause() {
  ++requestPauseGame;
  Clock::TimeScale = kEndingTimeScale;
}

void App::OnApplicationPause(bool paused) { paused ? enterBackground() : returnFromBackground(); }

void App::enterBackground() {
  const bool inWorld = CurrentScene == eScene::World;
  if (inWorld && !UserProperty::IsOnTutorial()) {
    UserProperty::SaveData(/*saveCurrentTime=*/true, /*uploadToCloud=*/false);
  }
  if (CurrentPage) CurrentPage->OnApplicationFocusOut();
  if (inWorld) RequestPauseGame();
}

// Time is released before the page wakes, unless another request still holds it.
void App::returnFromBackground() {
  if (!CurrentPage || CurrentScene == eScene::Initialize) return;
  if (CurrentScene == eScene::World) RequestResumeGame();
  ApplyUserSetting();
  CurrentPage->OnApplicationWakeUp();
}

// The back key

Action App::HoldBackKey() {
  // The returned action lets go once, even if it is copied, because the copies share isHeld. It
  // also remembers the clearing it was made under: a hold from before ClearBackKeyHolds() can't
  // take away one made after it.
  ++backKeyHolds;
  return [app = Ref(this), clearings = backKeyClearings, isHeld = std::make_shared<bool>(true)] {
    if (std::exchange(*isHeld, false) && app && app->backKeyClearings == clearings) --app->backKeyHolds;
  };
}

void App::ClearBackKeyHolds() {
  backKeyHolds = 0;
  ++backKeyClearings;
}

// The first that applies wins: a hold or the blocker swallows the key, then the top handler takes
// it, then the world returns to its first tab. Only from that tab, after saving, or from the title
// does the exit window open.
void App::onBackKey() {
  if (RequestWaitBackkey() > 0 || UI->Blocker->IsActive()) return;
  if (BackKeyExecute.RunTop()) return;

  if (CurrentScene == eScene::World) {
    if (auto menu = core_above::Lobby->MainMenu(); !menu->IsSelectedTabIndex(0)) {
      return menu->RequestActiveTab(0);
    }
    UserProperty::SaveData(/*saveCurrentTime=*/true, /*uploadToCloud=*/false);
  } else if (CurrentScene != eScene::Title) {
    return;
  }
  UI->ShowGameExitWindow([] {});
}

// The network

bool App::CheckNetwork() {
  // Returns at once, without waiting for a retry. Each retry comes back here, so the warning
  // returns until the network does or the player ignores it.
  return CheckNetwork([app = Ref(this)] { app->retrySoon([app] { app->CheckNetwork(); }); });
}

bool App::CheckNetwork(Action retry) {
  if (PhoneInfo::IsEnableNetwork()) return true;
  ShowNetworkWarning(std::move(retry));
  return false;
}

void App::ShowNetworkWarning(Action retry) {
  UI->ShowPopupWindow({.WidthSize = 155,
                       .Title = Localize::Word(word::kNetworkTitle),
                       .Content = Localize::Word(word::kNetworkFailed),
                       .MBttnText = Localize::Word(word::kRetry),
                       .RBttnText = Localize::Word(word::kIgnore),
                       .LBActive = false,
                       .MBActive = true,
                       .MBttnAction = std::move(retry),
                       .RBttnAction = [] {},
                       .BackAction = [] {}});
}

// Counts real seconds, because game time all but stands still during a pause. The blocker goes
// before the retry, which may open the warning again.
void App::retrySoon(Action retry) {
  UI->CallBlocker(/*useIndicator=*/true);
  auto wait = Object::Create("Wait");
  StartRoutine(After(RealSeconds(1), [this, wait, retry] {
    UI->DismissBlocker();
    retry();
    Destroy(wait);
  }));
}

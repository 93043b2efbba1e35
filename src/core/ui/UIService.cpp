/*
 * Puts up what the player is told: loading progress, toasts, popups, floating numbers, window
 * fades and the blocking screens. The battle's number calls choose size, colour and life, partly
 * by how crowded the screen is, and end in ShowPopMsg, which hands over to PopMsg. Window fades go
 * through beginFade, startFade and runFade, share the list of running fades, and give back what
 * they hold in endFade, whether they finish or are cancelled.
 */
#include "core/ui/UIService.h"

#include "core/App.h"
#include "core/Layout.h"
#include "core/assets/ResLoader.h"
#include "core/ui/UIBlocker.h"
#include "core/ui/UIPopMsg.h"
#include "core/ui/UISplash.h"
#include "core/ui/UIWindowElement.h"
#include "core/ui/WindowFade.h"
#include "data/Localize.h"
#include "data/PhoneInfo.h"
#include "data/UserProperty.h"
#include "data/save/SaveNotices.h"
#include "engine/text/Format.h"
#include "engine/ui/Ui.h"

using namespace engine;

void UIService::OnCreated() { StartRoutine(showLoadingProgress()); }

void UIService::Initialize() {
  PopMsg->Initialize();
  Splash->Initialize();

  UIWindowElement& view = *PopupWindow;
  // The member pointer is read at the click and not here, so a button runs the action that the
  // popup holds at that time. With an empty action the click does nothing.
  for (auto [button, action] : {std::pair{view.LButton, &UIWindowElement::LBttnAction},
                                {view.MButton, &UIWindowElement::MBttnAction},
                                {view.RButton, &UIWindowElement::RBttnAction},
                                {view.AdButton, &UIWindowElement::AdAction}}) {
    button->OnClick.Add([self = Ref(this), action] {
      // Copied first, so that it stays whole if answerPopup changes the window's own.
      if (const Action answer = *self->PopupWindow.*action) self->answerPopup(answer);
    });
  }

  // Saving and loading, on the floor below, tell the player through these.
  save::OnPopup().Subscribe([self = Ref(this)](UIWindowInfo popup) {
    if (self) self->ShowPopupWindow(std::move(popup));
  });
  save::OnToast().Subscribe([self = Ref(this)](const std::string& text) {
    if (self) self->ShowSplash(text);
  });
}

namespace {

// The tables are read only once the package is loaded, so the program carries these itself.
struct LoadingCaptions {
  eLang language;
  std::array<const char*, 3> words;
};

constexpr LoadingCaptions kLoadingCaptions[] = {
#include "LoadingCaptions.inc"
};

}  // namespace

Routine UIService::showLoadingProgress() {
  enum { kDownloading, kLoading, kAlmostReady };
  const eLang language = PhoneInfo::ChosenLanguage();
  auto found = std::ranges::find(kLoadingCaptions, language, &LoadingCaptions::language);
  // A language without captions falls back to English, so the table must keep an EN row: found is
  // read without another test.
  if (found == std::end(kLoadingCaptions))
    found = std::ranges::find(kLoadingCaptions, eLang::EN, &LoadingCaptions::language);
  const auto& captions = found->words;

  const auto loader = KestruneTools::ResLoader::Instance();
  // The loop also ends once process goes above 1, even if the done flag is not yet set.
  while (!loader->loadAllAssetsDone && loader->process <= 1) {
    slider->SetValue(loader->process);
    const float done = loader->process;
    // At 0.3 this shows the first caption, at 0.6 the second and at 0.9 the third; exactly 0.5 or
    // 0.8 still keeps the earlier one.
    loadingText->SetText(captions[done > 0.8f ? kAlmostReady : done > 0.5f ? kLoading : kDownloading]);
    co_await NextFrame();
  }
  // The black-out is used again later, and then nothing is loading.
  slider->Host()->SetActive(false);
  loadingText->Host()->SetActive(false);
}

// Toasts

void UIService::ShowSplash(const std::string& spText, const Sprite* icon) {
  Splash->ShowSplash(spText, icon);
}

void UIService::ShowPushConsentResult(bool forceAgree) {
  if (PhoneInfo::Language() != eLang::KR) return;
  const DateTime today = Clock::LocalNow();
  // Through a number, so that a leading zero goes: 03 becomes 3.
  auto part = [&](std::string_view pattern) { return std::stoi(today.ToString(pattern)); };
  ShowSplash(
      Format("{0}년 {1}월 {2}일\n [Tumbrelix] 푸시 알림 수신 동의", part("yyyy"), part("MM"), part("dd")) +
      Format(" {0}되었습니다.", forceAgree || UserProperty::PushNotice ? "처리" : "거부"));
}

// Floating numbers

namespace {

constexpr Color criColor{0.87f, 0.335f, 0.335f, 1};
constexpr Color skillColor{0.29411766f, 0.7372549f, 0.7764706f, 1};
constexpr Color kHealColor{0, 1, 0, 1};
constexpr float kSmallNumber = 0.75f, kLargeNumber = 1;
constexpr float kLobbyNumberScale = 2.5f;

// Above 20 on screen a number lives half as long, so the crowd thins sooner.
float UsualLife(const UIPopMsg& numbers) { return numbers.ActiveCount() > UIPopMsg::kCrowded ? 0.1f : 0.2f; }

}  // namespace

void UIService::ShowPopMsg(std::string msgText, ePopMsgMoveType moveType, int layer, float fontSize,
                           Color fontColor, Vec2 popPos, float lifeTime, float moveSpeed,
                           const Sprite* icon) {
  const auto number = PopMsg->ShowPopMsg(msgText);
  // Size comes before the icon, which is measured from it, and everything comes before Animate,
  // which plans the number's whole course from these values.
  number->SetFontSize(fontSize);
  number->SetFontColor(fontColor);
  number->Host()->SetPosition({popPos, 0});
  // The lobby's camera takes in the whole screen, the battle's only its band, so lobby numbers are drawn
  // larger to read alike.
  number->Host()->SetLocalScale(layer == layout::kLobbyLayer ? kLobbyNumberScale : 1);
  number->MoveSpeed = moveSpeed;
  number->LifeTime = lifeTime;
  number->SetLayer(layer);
  number->SetIcon(icon);
  PopMsg->Animate(number, moveType);
}

void UIService::ShowHealPopMsg(float healAmount, Vec3 hitPos) {
  if (PopMsg->isBusy()) return;
  // At least 1, so that a heal of 0.3 does not show as 0.
  ShowPopMsg(Localize::Unit(RoundHalfEven(std::max(healAmount, 1.f))), ePopMsgMoveType::Up,
             layout::kBattleLayer, kSmallNumber, kHealColor, hitPos, UsualLife(*PopMsg), 1);
}

void UIService::ShowDmgPopMsg(float damage, Vec3 hitPos) {
  if (!PopMsg->isBusy()) showDamage(damage, hitPos, kSmallNumber, kWhite, UsualLife(*PopMsg), 1);
}

void UIService::ShowSkillDmgPopMsg(float damage, Vec3 hitPos) {
  const int onScreen = PopMsg->ActiveCount();
  // Skill numbers give way above 20, the other battle numbers only above 30.
  if (onScreen > UIPopMsg::kCrowded) return;
  showDamage(damage, hitPos, kLargeNumber, skillColor, onScreen > 15 ? 0.2f : 0.3f, 1);
}

void UIService::ShowCriDmgPopMsg(float damage, Vec3 hitPos) {
  if (!PopMsg->isBusy()) showDamage(damage, hitPos, kLargeNumber, criColor, UsualLife(*PopMsg), 0.5f);
}

void UIService::showDamage(float damage, Vec3 hitPos, float fontSize, Color color, float lifeTime,
                           float moveSpeed) {
  // Scatters the hits: a Random::Value of 0 gives -1.08 sideways or 1 up, and one of 1 gives 0.72
  // or 2.5.
  const float x = hitPos.x + (Random::Value() - 0.6f) * 1.8f;
  const float y = hitPos.y + 1 + 1.5f * Random::Value();
  ShowPopMsg(Localize::Unit(RoundHalfEven(damage + 0.5f)), ePopMsgMoveType::Up, layout::kBattleLayer,
             fontSize, color, {x, y}, lifeTime, moveSpeed);
}

// Fades

struct UIService::Fade {
  Ref<Object> window;
  std::shared_ptr<WindowFade> colors;
  std::vector<Ref<Raycaster>> silenced;
  Action releaseBackKey;
  RoutineHandle routine;
};

FadeHandle UIService::FadeInWindow(Ref<Object> window, float speed, bool needBlock, Action done) {
  // Comes before the colours are made, as it may first cancel an earlier fade and restore the
  // window's colours.
  const auto fade = beginFade(window, needBlock);
  const auto colors = std::make_shared<::FadeInWindow>(window, speed);
  // Keeps the object alive for as long as the fade, since its routine works on it.
  fade->colors = colors;
  return startFade(fade, colors->UIPlayFadeIn(), std::move(done));
}

FadeHandle UIService::FadeOutWindow(Ref<Object> window, float speed, bool needBlock, Action done) {
  const auto fade = beginFade(window, needBlock);
  const auto colors = std::make_shared<::FadeOutWindow>(window, speed);
  fade->colors = colors;
  return startFade(fade, colors->UIPlayFadeOut(), std::move(done));
}

std::shared_ptr<UIService::Fade> UIService::beginFade(Ref<Object> window, bool needBlock) {
  if (!window) throw std::invalid_argument("There is no window to fade");
  // Or the new fade would take half-faded colours for the window's own.
  if (auto earlier = std::ranges::find(fades, window, &Fade::window); earlier != fades.end())
    cancelFade(*earlier);

  const auto fade = fades.emplace_back(std::make_shared<Fade>());
  fade->window = window;
  // A fade that leaves the touches alone, a toast's, is nothing that the back key could close early.
  fade->releaseBackKey = needBlock ? App::Instance()->HoldBackKey() : Action([] {});
  if (needBlock) {
    // Those that are off already are somebody else's to switch on.
    for (const auto& raycaster : Object::FindAll<Raycaster>()) {
      if (!raycaster->Enabled()) continue;
      raycaster->SetEnabled(false);
      fade->silenced.push_back(raycaster);
    }
  }
  return fade;
}

FadeHandle UIService::startFade(std::shared_ptr<Fade> fade, Routine steps, Action done) {
  fade->routine = StartRoutine(runFade(fade, std::move(steps), std::move(done)));
  // The handle holds the fade weakly: once the fade is gone, cancelling does nothing.
  return {fade->routine, [self = Ref(this), weak = std::weak_ptr(fade)] {
            if (auto running = weak.lock()) self->cancelFade(running);
          }};
}

Routine UIService::runFade(std::shared_ptr<Fade> fade, Routine steps, Action done) {
  co_await std::move(steps);
  // Before done, so that the callback finds this fade's holds released and may start a fade of its
  // own. A cancelled fade does not get here, and its done is not called.
  endFade(fade);
  Call(done);
}

// Taken by value, as beginFade passes an element of fades, which endFade then erases.
void UIService::cancelFade(std::shared_ptr<Fade> fade) {
  // A fade that is no longer in the list has given everything back already.
  if (std::ranges::count(fades, fade) == 0) return;
  fade->routine.Stop();
  fade->colors->RestoreColors();
  endFade(fade);
}

void UIService::endFade(std::shared_ptr<Fade> fade) {
  std::erase(fades, fade);
  for (const auto& raycaster : fade->silenced) {
    // A raycaster may have been destroyed during the fade.
    if (raycaster) raycaster->SetEnabled(true);
  }
  fade->releaseBackKey();
}

// The screen

void UIService::CallBlocker(bool useIndicator) { Blocker->ShowBlocker(useIndicator); }

void UIService::DismissBlocker() { Blocker->HideBlocker(); }

void UIService::MakeBlackOutScreen() { ScreenMask->SetActive(true); }

void UIService::ClearBlackOutScreen() { ScreenMask->SetActive(false); }

void UIService::SetUIRatio() {
  // The service's own are mostly hidden, so the search would miss them.
  for (const auto& scaler : UIServiceCanvasScalers) scaler->SetMatch(PhoneInfo::ScreenMatchValue);
  for (const auto& scaler : Object::FindAll<CanvasScaler>()) {
    // The loading curtain's own scaler keeps its match.
    if (scaler != App::Instance()->LoadingCurtainCanvasScaler) scaler->SetMatch(PhoneInfo::ScreenMatchValue);
  }
}

void UIService::SetCameraFarClipCrop() { App::Instance()->LobbyCamera->Far = layout::kFarClipCropped; }

void UIService::SetCameraFarClipRestore() { App::Instance()->LobbyCamera->Far = layout::kFarClip; }

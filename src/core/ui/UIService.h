// How every part of the game speaks to the player outside its own screens: popups, toasts, floating numbers,
// window fades, the input blocker and the black-out. It is App::Instance()->UI.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "data/UIWindowInfo.h"
#include "engine/Engine.h"

namespace engine {
class CanvasScaler;
class RectTransform;
class Slider;
struct Sprite;
class Text;
}  // namespace engine

class UIBlocker;
class UIPopMsg;
class UISplash;
class UIWindowElement;

enum class ePopMsgMoveType { Up, Down, Stop };

// A running fade. A routine may co_await it.
class FadeHandle : public engine::RoutineHandle {
 public:
  FadeHandle() = default;
  FadeHandle(engine::RoutineHandle routine, Action cancel)
      : RoutineHandle(routine), cancel(std::move(cancel)) {}

  // Gives back the window's colours, the back key and the input. The fade's `done` is not called.
  void Stop() const { engine::Call(cancel); }

 private:
  Action cancel;
};

class UIService : public engine::Component {
 public:
  std::vector<Ref<engine::CanvasScaler>> UIServiceCanvasScalers;
  Ref<UISplash> Splash;
  Ref<UIPopMsg> PopMsg;
  Ref<UIWindowElement> PopupWindow;
  Ref<UIBlocker> Blocker;
  Ref<Object> ScreenMask;
  // The asset package's progress.
  Ref<engine::Slider> slider;
  Ref<engine::Text> loadingText;

  void Initialize();

  // Popups. One is on screen at a time, and the others wait their turn.

  void ShowPopupWindow(UIWindowInfo popupInfo);
  void ShowGameExitWindow(Action backAction);
  // Does nothing unless the exit window is the one on screen.
  void CloseQuitGameWindow();
  void ShowNetworkFailPopup(Action onRetry, Action onIgnore);
  // Only its button closes it. With an empty `button` it stays for good.
  void ShowOneButtonPopup(std::string title, std::string content, std::string button, Action onClose,
                          bool isShowButtonOnlyForAndroid = false, int width = 150, int height = 100);
  void ShowCheckDataPopup(Action onRetry);
  // The store's own prompt asks for ratings, so there is nothing to show.
  void ShowRatePopup() {}

  // Windows that open by themselves, over whatever the player is doing: the popups and the lobby's reward
  // windows. Only the last one opened shows. Those under it are hidden, their touches taken by the one on
  // top, until it closes. `top` is the part of the window that reaches highest: toasts stand above it.

  void OpenWindow(Ref<Object> window, Ref<engine::RectTransform> top);
  void CloseWindow(Ref<Object> window);
  bool IsPopupShowing() const;
  // Whether a window other than this one is open, shown or waiting under the one on top.
  bool IsAnotherWindowOpen(Ref<Object> window) const;

  // A window that opens by itself (the account's level-up, a new beast, a popup) waits until no finger is
  // down, and has not been for `quiet` real seconds: no hold is cut short by it, and no press that began
  // before it showed lands on it. Runs `open` at once if it may, and otherwise later, in the order of coming;
  // one that already waits under the same `key` is not added again. A popup, mostly the answer to a tap,
  // needs no quiet; the lobby's reward windows wait out a run of quick taps.
  void OpenByItself(const void* key, Action open, double quiet = kQuietBeforeOpening);
  bool MayOpenByItself(double quiet = kQuietBeforeOpening) const;
  static constexpr double kQuietBeforeOpening = 0.5;
  // Of the window on top, if any.
  Ref<engine::RectTransform> TopWindowTop() const;

  // Toasts

  void ShowSplash(const std::string& spText, const engine::Sprite* icon = nullptr);
  // Korean only.
  void ShowPushConsentResult(bool forceAgree);

  // Floating numbers. The styled ones are dropped when the screen is crowded.

  // Every number stays wholly on the screen, clear of what UIPopMsg::KeepClearOf names.
  void ShowPopMsg(std::string msgText, ePopMsgMoveType moveType, int layer, float fontSize, Color fontColor,
                  Vec2 popPos, float lifeTime, float moveSpeed, const engine::Sprite* icon = nullptr);
  void ShowHealPopMsg(float healAmount, Vec3 hitPos);
  void ShowDmgPopMsg(float damage, Vec3 hitPos);
  void ShowSkillDmgPopMsg(float damage, Vec3 hitPos);
  void ShowCriDmgPopMsg(float damage, Vec3 hitPos);

  // Fades start at once and belong to the service, so the window may hide or be destroyed meanwhile. With
  // `needBlock` they hold all touches and the back key; without it, as a toast's, nothing. A new fade of a
  // window stops the one it is in.

  FadeHandle FadeInWindow(Ref<Object> window, float speed, bool needBlock, Action done = {});
  FadeHandle FadeOutWindow(Ref<Object> window, float speed, bool needBlock, Action done = {});

  // The screen

  // Stops touches and the back key. It is not counted: one dismissal undoes every call.
  void CallBlocker(bool useIndicator);
  void DismissBlocker();
  void MakeBlackOutScreen();
  void ClearBlackOutScreen();
  // Gives every canvas but the loading curtain's the device's match value.
  void SetUIRatio();
  void SetCameraFarClipCrop();
  void SetCameraFarClipRestore();

  void OnCreated() override;

 private:
  struct Fade;

  engine::Routine showLoadingProgress();
  void showHeadPopup();
  // Runs `answer` and then closes the popup.
  void answerPopup(Action answer);
  void showDamage(float damage, Vec3 hitPos, float fontSize, Color color, float lifeTime, float moveSpeed);
  std::shared_ptr<Fade> beginFade(Ref<Object> window, bool needBlock);
  FadeHandle startFade(std::shared_ptr<Fade> fade, engine::Routine steps, Action done);
  engine::Routine runFade(std::shared_ptr<Fade> fade, engine::Routine steps, Action done);
  void cancelFade(std::shared_ptr<Fade> fade);
  void endFade(std::shared_ptr<Fade> fade);

  struct OpenedWindow {
    Ref<Object> window;
    Ref<engine::RectTransform> top;
    // Its own, given back when it shows again.
    Color tint;
  };

  void showPopupView();
  void hidePopupView();

  // The last is on top.
  std::vector<OpenedWindow> openWindows;
  // Its head is on screen.
  std::deque<UIWindowInfo> popupWindowQueue;
  bool isAnswering = false;
  // The popup at the head of the queue waits for the finger to lift.
  bool isHeadWaiting = false;
  struct WaitingOpen {
    const void* key;
    Action open;
    double quiet;
  };
  std::vector<WaitingOpen> waitingOpens;
  // One of them is opening: the others wait behind it, not it behind them.
  bool isOpeningWaiting = false;
  engine::Routine openWhenFree();
  std::vector<std::shared_ptr<Fade>> fades;
};

struct PopupMaker {
  static void ShowRetryConnectPopup(Action onRetry, Action onIgnore, bool ignoreCallBlocker = false);
};

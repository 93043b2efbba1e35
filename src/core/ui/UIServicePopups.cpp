// The popup queue, and the popups that the service makes itself.
#include "core/App.h"
#include "core/FloorsAbove.h"
#include "core/GameHost.h"
#include "core/ui/UIService.h"
#include "core/ui/UIWindowElement.h"
#include "data/GameData.h"
#include "data/Localize.h"
#include "data/PhoneInfo.h"
#include "data/Words.h"
#include "engine/Application.h"
#include "engine/input/Input.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

// Texts for when the tables cannot be read.

struct ExitTexts {
  std::string title, question, cancel;
};

// The tables count as readable when they hold the exit title. Otherwise the built-in Korean or
// English texts are used, so the player can still quit before or without the tables.
ExitTexts gameExitText() {
  if (GameHost::GameDB->LocalizeDic.Contains(word::kExitGame)) {
    return {Localize::Word(word::kExitGame), Localize::Word(word::kExitQuestion),
            Localize::Word(word::kCancel)};
  }
  if (PhoneInfo::SystemLanguage() == eLang::KR) return {"게임 종료", "게임을 종료하시겠습니까?", "취소"};
  return {"Exit Game", "Do you want to exit game?", "Cancel"};
}

struct DataErrorTexts {
  const char *title, *content, *quit, *retry, *contact;
};

constexpr DataErrorTexts kKoreanDataError{"게임 데이터 오류",
                                          "게임 데이터에 문제가 있습니다.\n게임을 다시 설치해주세요.",
                                          "게임종료", "다시시도", "문의하기"};
constexpr DataErrorTexts kEnglishDataError{"Invalid Game Data",
                                           "Something wrong to load game data.\nReinstall App, please.",
                                           "Quit", "Try Again", "Ask"};

}  // namespace

// Windows that stack

void UIService::OpenWindow(Ref<Object> window, Ref<RectTransform> top) {
  // A window opened twice moves to the top. Closing it first gives back its own tint; otherwise
  // one hidden under another would have the clear tint saved as its own at the push below and stay
  // invisible. With A under B, opening A again restores A, clears B and puts A last.
  CloseWindow(window);
  // Entries whose window is gone must leave before the last one is touched below.
  std::erase_if(openWindows, [](const OpenedWindow& opened) { return !opened.window; });
  // Tint, not activity: a window's routines, such as a fade that is yet to begin, must go on underneath.
  // Windows keep their roots' tint free for this.
  if (!openWindows.empty()) openWindows.back().window->Tint = kClear;
  openWindows.push_back({window, top, window->Tint});
}

void UIService::CloseWindow(Ref<Object> window) {
  const auto closing = std::ranges::find(openWindows, window, &OpenedWindow::window);
  if (closing == openWindows.end()) return;
  // Must be known before the erase, which invalidates the iterator. Only closing the top window
  // brings back the one beneath; closing a lower one leaves the top as the only one in sight.
  const bool wasOnTop = closing == openWindows.end() - 1;
  window->Tint = closing->tint;
  openWindows.erase(closing);
  if (wasOnTop && !openWindows.empty() && openWindows.back().window)
    openWindows.back().window->Tint = openWindows.back().tint;
}

bool UIService::IsAnotherWindowOpen(Ref<Object> window) const {
  return std::ranges::any_of(openWindows, [&](const OpenedWindow& opened) {
    // A window hidden by its tint is still active and counts. One that was deactivated without
    // CloseWindow does not, though its entry remains.
    return opened.window && opened.window != window && opened.window->ActiveSelf();
  });
}

bool UIService::IsPopupShowing() const {
  // A head that waits for the finger counts as showing, though its view is inactive. Otherwise the
  // next ShowPopupWindow would take it for a finished popup and drop it.
  return !popupWindowQueue.empty() && (isHeadWaiting || PopupWindow->Host()->ActiveSelf());
}

bool UIService::MayOpenByItself(double quiet) const {
  // A popup lies over every window, and the others wait while it is up, so it does not queue behind them.
  if (quiet > 0 && !isOpeningWaiting && !waitingOpens.empty()) return false;
  // With a quiet of 0 only the finger matters. With 0.5, a finger lifted 0.3 seconds ago still
  // means no.
  return !Input::FingerDown() && Input::SinceFingerLifted() >= quiet;
}

void UIService::OpenByItself(const void* key, Action open, double quiet) {
  if (MayOpenByItself(quiet)) return Call(open);
  // The request that came first keeps its action, and the later one is dropped.
  if (std::ranges::find(waitingOpens, key, &WaitingOpen::key) != waitingOpens.end()) return;
  waitingOpens.push_back({key, std::move(open), quiet});
  // The routine ends once the list is empty, so the first entry of an empty list has to start it
  // again.
  if (waitingOpens.size() == 1) StartRoutine(openWhenFree());
}

// Polls once a frame and opens at most one entry each time. Order of coming holds only among
// entries that have had their quiet: 0.1 seconds after the finger lifts, a popup with quiet 0 goes
// ahead of a reward window that came earlier and needs 0.5.
Routine UIService::openWhenFree() {
  while (!waitingOpens.empty()) {
    co_await NextFrame();
    if (Input::FingerDown()) continue;
    // One a frame, the first that has had its quiet.
    const auto ready = std::ranges::find_if(
        waitingOpens, [](const WaitingOpen& each) { return Input::SinceFingerLifted() >= each.quiet; });
    if (ready == waitingOpens.end()) continue;
    // Copied out and erased before it runs, since its action may add entries to the same vector
    // and so move them.
    const WaitingOpen next = *ready;
    waitingOpens.erase(ready);
    // While this is set, MayOpenByItself skips its check of the list, so an action that asks again
    // opens now instead of joining the end.
    isOpeningWaiting = true;
    Guarded("A window that opens by itself", [&] { Call(next.open); });
    isOpeningWaiting = false;
  }
}

Ref<RectTransform> UIService::TopWindowTop() const {
  return openWindows.empty() || !openWindows.back().window ? nullptr : openWindows.back().top;
}

void UIService::showPopupView() {
  PopupWindow->Host()->Parent()->SetActive(true);
  PopupWindow->Host()->SetActive(true);
  // The title's plate stands out above the panel.
  OpenWindow(PopupWindow->Host(), PopupWindow->Title->Host()->Parent()->Get<RectTransform>());
}

void UIService::hidePopupView() {
  PopupWindow->Host()->SetActive(false);
  CloseWindow(PopupWindow->Host());
}

// Popups

void UIService::ShowPopupWindow(UIWindowInfo popupInfo) {
  // While busy, the new popup only joins the tail, and answerPopup brings it up in its turn.
  const bool isBusy = IsPopupShowing();
  // A popup whose view was hidden from outside is over.
  if (!isBusy && !popupWindowQueue.empty()) {
    // Its answers are not run. Its window entry goes too, and the next in the queue is shown,
    // which need not be the one added now.
    popupWindowQueue.pop_front();
    CloseWindow(PopupWindow->Host());
  }
  popupWindowQueue.push_back(std::move(popupInfo));
  if (!isBusy) showHeadPopup();
}

// Shows the front of the queue, which must not be empty. If a finger is down it registers itself
// to be called again, with the queue's address as the key, so the head waits only once.
void UIService::showHeadPopup() {
  if (!MayOpenByItself(0)) {
    isHeadWaiting = true;
    return OpenByItself(
        &popupWindowQueue,
        [self = Ref(this)] {
          self->isHeadWaiting = false;
          // Frames may have passed since the request, so the queue is looked at again.
          if (!self->popupWindowQueue.empty()) self->showHeadPopup();
        },
        0);
  }
  isHeadWaiting = false;
  const UIWindowInfo& info = popupWindowQueue.front();
  PopupWindow->SetText(info);
  // The handler keeps its own copy of the back action, and goes through answerPopup, so the back
  // key also closes the popup and moves the queue on. It is pushed under this service, the key by
  // which answerPopup removes it.
  App::Instance()->BackKeyExecute.Push(this, [self = Ref(this), back = info.BackAction] {
    App::PlayUISound("Lobby_MenuClick");
    self->answerPopup(back);
  });
  App::PlayUISound("Lobby_WindowOpen");
  showPopupView();
  core_above::Lobby->RequestBeastTouchDisable();
}

// Runs the answer while its popup is still at the head, and only then hides and removes it. Take
// the data error popup: its back action asks for the exit window, which finds the service busy and
// becomes second in the queue; then the data popup is popped and the exit window shown. The flag
// makes a second answer, given while the first still runs, do nothing.
void UIService::answerPopup(Action answer) {
  if (popupWindowQueue.empty() || isAnswering) return;

  // The popup is still up, so one that the answer asks for waits its turn.
  isAnswering = true;
  Guarded("A popup's answer", [&] { Call(answer); });
  isAnswering = false;

  App::Instance()->BackKeyExecute.Remove(this);
  hidePopupView();
  App::PlayUISound("Lobby_WindowClose");
  popupWindowQueue.pop_front();
  // Takes back the request made in showHeadPopup. If another popup follows, it makes its own.
  core_above::Lobby->RequestBeastTouchEnable();
  if (!popupWindowQueue.empty()) return showHeadPopup();
  // They waited, since the popups lie over every window.
  core_above::Lobby->ShowWaitingWindows();
}

void UIService::ShowGameExitWindow(Action backAction) {
  // On an iPhone nothing is shown, and the back action is not called either.
  if (PhoneInfo::IsIPhone) return;

  const ExitTexts texts = gameExitText();
  // The title doubles as the label of the left button, which quits. The right button and the back
  // key both run the back action.
  ShowPopupWindow({.IsQuitGameWindow = true,
                   .HeightSize = 95,
                   .Title = texts.title,
                   .Content = texts.question,
                   .LBttnText = texts.title,
                   .RBttnText = texts.cancel,
                   .LBttnAction = Application::Quit,
                   .RBttnAction = backAction,
                   .BackAction = backAction});
}

void UIService::CloseQuitGameWindow() {
  if (!IsPopupShowing()) return;
  // Raises the right button's click, so the window ends just as if the player had pressed Cancel.
  if (popupWindowQueue.front().IsQuitGameWindow) PopupWindow->RButton->OnClick.Raise();
}

void UIService::ShowCheckDataPopup(Action onRetry) {
  // A blocker left up by the loading would keep the player's touches from the popup.
  DismissBlocker();
  // These texts are built in because the game data, the tables included, may be what failed.
  const DataErrorTexts& texts =
      PhoneInfo::SystemLanguage() == eLang::KR ? kKoreanDataError : kEnglishDataError;
  // Cancelling the exit window brings this popup back with the same retry, so the player is left
  // with two ways on: retry or quit.
  const Action offerToQuit = [self = Ref(this), onRetry] {
    self->ShowGameExitWindow([self, onRetry] { self->ShowCheckDataPopup(onRetry); });
  };
  App::Instance()->ClearBackKeyHolds();
  ShowPopupWindow({.WidthSize = 155,
                   .Title = texts.title,
                   .Content = texts.content,
                   .LBttnText = texts.quit,
                   .MBttnText = texts.retry,
                   .LBActive = !PhoneInfo::IsIPhone,
                   .MBActive = true,
                   .RBActive = false,
                   .UseMargin = true,
                   .LBttnAction = offerToQuit,
                   .MBttnAction = onRetry,
                   .BackAction = offerToQuit});
}

void UIService::ShowNetworkFailPopup(Action onRetry, Action onIgnore) {
  Log::Error("A network request failed");
  // The back key counts as a retry here, not as ignoring the failure.
  ShowPopupWindow({.Title = Localize::Word(word::kNetworkTitle),
                   .Content = Localize::Word(word::kNetworkFailed),
                   .LBttnText = Localize::Word(word::kIgnore),
                   .RBttnText = Localize::Word(word::kRetry),
                   .LBttnAction = onIgnore,
                   .RBttnAction = onRetry,
                   .BackAction = onRetry});
}

void UIService::ShowOneButtonPopup(std::string title, std::string content, std::string button, Action onClose,
                                   bool isShowButtonOnlyForAndroid, int width, int height) {
  CallBlocker(/*useIndicator=*/false);
  // With the Android flag set, the platform alone decides and the label is not looked at. Without
  // it, an empty label means no button.
  const bool hasButton = isShowButtonOnlyForAndroid ? !PhoneInfo::IsIPhone : !button.empty();
  // The blocker goes before the caller's action runs, so if that action raises it again, it stays
  // up.
  const Action close = [self = Ref(this), onClose] {
    self->DismissBlocker();
    Call(onClose);
  };
  ShowPopupWindow({.WidthSize = width,
                   .HeightSize = height,
                   .Title = std::move(title),
                   .Content = std::move(content),
                   .LBttnText = std::move(button),
                   .LBActive = hasButton,
                   .RBActive = false,
                   .LBttnAction = close,
                   .BackAction = close});
}

// Offers to quit, retry or ignore. The blocker comes down first so that the popup can be answered.
// The actions copy what they capture, since they run long after this call has returned.
void PopupMaker::ShowRetryConnectPopup(Action onRetry, Action onIgnore, bool ignoreCallBlocker) {
  const auto ui = App::Instance()->UI;
  ui->DismissBlocker();
  Log::Error("The connection failed");

  const Action offerToQuit = [=] {
    ui->ShowGameExitWindow([=] { ShowRetryConnectPopup(onRetry, onIgnore); });
  };
  // The blocker goes up before the retry, so input is held from the first moment, and the retry
  // itself may take it down.
  const Action retry = [=] {
    ui->CallBlocker(/*useIndicator=*/true);
    Call(onRetry);
  };
  const Action ignore = [=] {
    // A caller that goes on without waiting for anything passes true, and the input stays free.
    if (!ignoreCallBlocker) ui->CallBlocker(/*useIndicator=*/true);
    Call(onIgnore);
  };
  App::Instance()->ClearBackKeyHolds();
  ui->ShowPopupWindow({.WidthSize = 155,
                       .Title = Localize::Word(word::kNetworkTitle),
                       .Content = Localize::Word(word::kNetworkFailed),
                       .LBttnText = Localize::Word(word::kExitGame),
                       .MBttnText = Localize::Word(word::kRetry),
                       .RBttnText = Localize::Word(word::kIgnore),
                       .LBActive = !PhoneInfo::IsIPhone,
                       .MBActive = true,
                       .UseMargin = !PhoneInfo::IsIPhone,
                       .LBttnAction = offerToQuit,
                       .MBttnAction = retry,
                       .RBttnAction = ignore,
                       .BackAction = offerToQuit});
}

/*
 * Asks the player through a chain of popups, then runs the transfer as a routine. The right button
 * of a popup opens the next question, and the last one starts the routine on the lobby's
 * CloudExecuter. Both routines begin with reachStore, which pauses the game and gives the store a
 * limited time to get ready. An upload ends in endUpload, whose popup resumes the game; a download
 * ends in failDownload or passes its data on to UserProperty.
 */
#include "meta/options/UICloudService.h"

#include "battle/stage/flow/GameHostBattle.h"
#include "core/App.h"
#include "core/ui/UIService.h"
#include "data/Localize.h"
#include "data/UserProperty.h"
#include "data/Words.h"
#include "engine/storage/Files.h"
#include "engine/text/Format.h"
#include "lobby/Scene_World.h"
#include "lobby/SubScene_Lobby.h"
#include "platform/store/CloudService.h"

using namespace engine;

namespace {

constexpr int kUploadDone = 82000921, kUploadFailed = 82000930, kDownloadFailed = 82000980;
// The dialogs of an upload or a download follow one another, so they keep one width.
constexpr int kWidth = 170;
// What the store answers for a key that it does not hold.
constexpr char kNothingHeld[] = "Empty";

UIService& ui() { return *App::Instance()->UI; }

CloudService& cloud() { return *App::Instance()->CloudService; }

// A text may name the cloud as {0}.
std::string text(int word) {
  return Format(Localize::Word(word), Localize::Word(UIOptionCloudPopup::kCloudName));
}

std::string storeError(const std::string& detail) { return Format(Localize::Word(82000936), detail); }

struct Question {
  int title, content, button, width, height;
};

void ask(const Question& question, Action goOn) {
  // Cancel and the back key share this action, so either way out lifts the blocker and starts
  // nothing.
  const Action cancel = [] { ui().DismissBlocker(); };
  ui().CallBlocker(/*useIndicator=*/false);
  ui().ShowPopupWindow({.WidthSize = question.width,
                        .HeightSize = question.height,
                        .Title = text(question.title),
                        .Content = text(question.content),
                        .LBttnText = text(word::kCancel),
                        .RBttnText = text(question.button),
                        .LBttnAction = cancel,
                        .RBttnAction = std::move(goOn),
                        .BackAction = cancel});
}

struct Result {
  int title;
  std::string content;
  int width = kWidth, height = 105;
};

void show(const Result& result, Action onClose) {
  ui().ShowOneButtonPopup(text(result.title), result.content, text(word::kOk), std::move(onClose), false,
                          result.width, result.height);
}

void endUpload(const Result& result) {
  // The callbacks are emptied first, so an answer that comes after the wait ran out changes
  // nothing.
  cloud().SetSynchroniseCallback({}, {});
  show(result, [] { App::Instance()->RequestResumeGame(); });
}

void failDownload(std::string content, int width, int height) {
  // Closing the popup ends the download the same way as choosing the local save in the comparison
  // window.
  show({kDownloadFailed, std::move(content), width, height}, UserProperty::OnCancelCloudDownload);
}

// A full quota and a server change have texts of their own; any other reason shows the store's
// detail.
Result resultOfConflict(CloudStoreChangeReason reason, const std::string& detail) {
  if (reason == CloudStoreChangeReason::QUOTA_VIOLATION) return {kUploadFailed, text(82000935)};
  if (reason == CloudStoreChangeReason::SERVER) return {kUploadFailed, text(82000934)};
  return {kUploadFailed, storeError(detail), kWidth, 115};
}

// Real time runs on while the game is paused. The deadline is fixed at the call: 2 seconds asked
// for at 100 end at 102. The condition is tested first, so an answer seen at the deadline still
// counts.
Wait atMost(double seconds, std::function<bool()> until) {
  return WaitUntil(
      [deadline = Clock::RealTime() + seconds, until] { return until() || Clock::RealTime() >= deadline; });
}

}  // namespace

void UIOptionCloudPopup::ShowPopupFirstCloudUpload() {
  ask({82000910, 82000911, 82000910, kWidth, 120}, [] {
    // There is nothing in the cloud to replace, so nothing to warn of.
    const std::string held = cloud().ReadDataFromCloudServices();
    if (held.empty() || held == kNothingHeld) return GameHost::Bind->Lobby->CloudExecuter->UploadCloudData();
    ShowPopupSecondCloudUpload();
  });
}

void UIOptionCloudPopup::ShowPopupSecondCloudUpload() {
  ask({82000912, 82000913, 82000914, kWidth, 135},
      [] { GameHost::Bind->Lobby->CloudExecuter->UploadCloudData(); });
}

void UIOptionCloudPopup::ShowPopupFirstCloudDownload() {
  ask({82000960, 82000961, 82000960, kWidth, 130}, ShowPopupSecondCloudDownload);
}

void UIOptionCloudPopup::ShowPopupSecondCloudDownload() {
  ask({82000962, 82000963, 82000964, kWidth, 110}, ShowPopupThirdCloudDownload);
}

void UIOptionCloudPopup::ShowPopupThirdCloudDownload() {
  ask({82000965, 82000966, 82000967, kWidth, 150},
      [] { GameHost::Bind->Lobby->CloudExecuter->DownloadCloudData(); });
}

Routine UICloudService::reachStore() {
  App::Instance()->RequestPauseGame();
  ui().CallBlocker(/*useIndicator=*/true);
  cloud().Initialize();
  co_await RealSeconds(0.5f);
  // The wait ends whether or not the store is ready, after about 2.5 seconds at the latest, so
  // callers must ask IsInitialize themselves.
  co_await atMost(2, [] { return !cloud().IsInitProcess(); });
}

Routine UICloudService::upload() {
  constexpr double kLongestWait = 15;

  co_await reachStore();
  if (!cloud().IsInitialize())
    co_return endUpload({kUploadFailed, storeError("NO_INITIALIZED"), kWidth, 115});

  // Serves both a refusal by the store and a store that never answers.
  const Result failure{kUploadFailed, text(82000932)};
  // The callbacks and this routine share one slot. It is empty until the store answers, and a
  // later answer replaces an earlier one.
  auto result = std::make_shared<std::optional<Result>>();
  // The callbacks must be in place before the synchronisation starts, or a quick answer would be
  // missed.
  cloud().SetSynchroniseCallback(
      [result, failure](bool success) { *result = success ? Result{kUploadDone, text(82000922)} : failure; },
      [result](CloudStoreChangeReason reason, const std::string& detail) {
        *result = resultOfConflict(reason, detail);
      });
  // The save must not upload by itself, since the steps below do that and wait for the outcome.
  UserProperty::SaveData(/*saveCurrentTime=*/true, /*uploadToCloud=*/false);
  // What goes up is on the disk first.
  engine::Files::WaitForWrites();
  cloud().SetDataToCloudServices(UserProperty::GetSaveDataMetaForCloud());
  cloud().SynchroniseManually();
  co_await atMost(kLongestWait, [result] { return result->has_value(); });
  endUpload(result->value_or(failure));
}

Routine UICloudService::download() {
  constexpr int kReads = 6;

  // Saving goes off before the first wait, so that no save falls between here and the player's
  // choice.
  UserProperty::SetDisableSave();
  co_await reachStore();
  if (!cloud().IsInitialize()) co_return failDownload(storeError("NO_INITIALIZED"), kWidth, 115);

  std::string data;
  // Empty data means nothing has arrived yet. The pause also follows a successful read, so data
  // found by the third read takes three seconds, and giving up takes six.
  for (int read = 0; read < kReads && data.empty(); ++read) {
    data = cloud().ReadDataFromCloudServices();
    co_await RealSeconds(1);
  }
  if (data.empty()) co_return failDownload(text(82000982), kWidth, 110);
  // Here the store did answer, but holds no save, which is a different message from no answer at
  // all.
  if (data == kNothingHeld) co_return failDownload(text(82000981), kWidth, 120);
  co_await RealSeconds(0.5f);
  UserProperty::LoadUserPropertyFromCloud(data);
}

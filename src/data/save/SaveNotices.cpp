#include "data/save/SaveNotices.h"

#include <optional>

#include "core/App.h"
#include "core/Localize.h"
#include "core/Words.h"
#include "core/ui/UIService.h"
#include "data/UserProperty.h"
#include "engine/storage/Files.h"

namespace save {
namespace {

constexpr int kLostSaveTitle = 120000101;
constexpr int kLostSaveText = 120000102;
constexpr int kWriteFailedText = 120000103;

int queueUpdataPopupCount = 0;

bool IsInGamesFolder(const std::filesystem::path& file) {
  const auto normal = [](const std::filesystem::path& path) {
    return std::filesystem::absolute(path).lexically_normal();
  };
  const auto relative = normal(file).lexically_relative(normal(engine::Files::Folder()));
  return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

void ShowLoadNotice(std::string title, std::string content, int height, Action onOkay) {
  ++queueUpdataPopupCount;
  App::Instance()->UI->ShowPopupWindow({.HeightSize = height,
                                        .Title = std::move(title),
                                        .Content = std::move(content),
                                        .RBttnText = Localize::Word(word::kOk),
                                        .LBActive = false,
                                        .RBttnAction = onOkay,
                                        .BackAction = onOkay});
}

void AnswerLoadNotice() {
  if (--queueUpdataPopupCount == 0) UserProperty::IsLoadProcessFinished = true;
}

void FinishLoadWhenAnswered() { UserProperty::IsLoadProcessFinished = queueUpdataPopupCount == 0; }

void TellOfLostSave() {
  ShowLoadNotice(Localize::Word(kLostSaveTitle), Localize::Word(kLostSaveText), 130, AnswerLoadNotice);
}

void WarnOfFailedWrites() {
  // Every stage saves, and a full disk should not bury the game in toasts.
  constexpr double kSecondsBetween = 60;
  static std::optional<int> ticket;
  if (ticket) return;

  ticket = engine::Files::OnWriteFailed().Add([](const std::filesystem::path& file) {
    // A copy kept elsewhere, such as the cloud's, tells of its own failures.
    if (!IsInGamesFolder(file)) return;
    static double quietUntil = 0;
    if (engine::Clock::RealTime() < quietUntil) return;
    quietUntil = engine::Clock::RealTime() + kSecondsBetween;
    engine::Guarded("failed write",
                    [] { App::Instance()->UI->ShowSplash(Localize::Word(kWriteFailedText)); });
  });
}

}  // namespace save

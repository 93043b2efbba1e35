/*
 * Turns the outcome of loading and saving into localized popups and toasts, sent through two
 * broadcasters. Load notices share a counter with the flag that ends the load: showing one raises
 * it, answering one lowers it, and the load is finished when it is back at zero. Failed writes
 * take another path, from a listener on the file layer to a toast, and do not touch the counter.
 */
#include "data/save/SaveNotices.h"

#include <optional>

#include "data/Localize.h"
#include "data/UserProperty.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"
#include "engine/text/Format.h"

namespace save {
namespace {

constexpr int kLostSaveTitle = 120000101;
constexpr int kLostSaveText = 120000102;
constexpr int kDiskFullText = 120000103;
constexpr int kRestoredTitle = 120000104;
constexpr int kPreviousText = 120000105;
constexpr int kArchiveText = 120000106;
constexpr int kArchiveInStoreText = 120000107;
constexpr int kMendedText = 120000108;
constexpr int kFolderLockedText = 120000109;
constexpr int kPreviousOfMissingText = 120000110;
constexpr int kArchiveOfMissingText = 120000111;

// Load notices shown but not yet answered.
int queueUpdataPopupCount = 0;

Broadcaster<UIWindowInfo>::MIC onPopupMIC;
Broadcaster<std::string>::MIC onToastMIC;

// Compares normalised absolute paths without resolving links. From /a/game, the file /a/game/x
// gives "x" and is inside, while /a/b/x gives "../b/x" and is not. An empty result means that no
// relative path exists, as between two drives.
bool IsInGamesFolder(const std::filesystem::path& file) {
  const auto normal = [](const std::filesystem::path& path) {
    return std::filesystem::absolute(path).lexically_normal();
  };
  const auto relative = normal(file).lexically_relative(normal(engine::Files::Folder()));
  return !relative.empty() && *relative.begin() != "..";
}

TimeSpan LocalOffset() { return engine::Clock::LocalNow() - engine::Clock::UtcNow(); }

}  // namespace

Broadcaster<UIWindowInfo>& OnPopup() { return onPopupMIC.Broadcaster(); }
Broadcaster<std::string>& OnToast() { return onToastMIC.Broadcaster(); }

void ShowLoadNotice(std::string title, std::string content, int height, Action onOkay) {
  // Counted before it is announced, so that a listener that answers at once finds it in the count.
  ++queueUpdataPopupCount;
  onPopupMIC.Say(UIWindowInfo::Notice(std::move(title), std::move(content), height, std::move(onOkay)));
}

void AnswerLoadNotice() {
  if (--queueUpdataPopupCount == 0) UserProperty::IsLoadProcessFinished = true;
}

// Call it after the notices have been raised: with one still open it sets the flag to false, and
// the last answer sets it to true.
void FinishLoadWhenAnswered() { UserProperty::IsLoadProcessFinished = queueUpdataPopupCount == 0; }

const char* Named(eCopy copy) {
  switch (copy) {
    case eCopy::Main:
      return "main save";
    case eCopy::Previous:
      return "previous generation";
    case eCopy::Archive:
      return "local archive";
    case eCopy::ArchiveInStore:
      return "archive copy in the damaged store";
  }
  return "";
}

void TellOfCopy(eCopy copy, bool isMended) {
  if (copy == eCopy::Main && !isMended) return;
  // A save that is not there was neither damaged nor kept.
  const bool isMissing = engine::Store::NewestWasMissing();
  // Mending outranks the place where the copy was found, so a mended archive gets the mended text.
  // Both archive kinds share one text when the newest save was missing.
  const int text = isMended                  ? kMendedText
                   : copy == eCopy::Previous ? (isMissing ? kPreviousOfMissingText : kPreviousText)
                   : isMissing               ? kArchiveOfMissingText
                   : copy == eCopy::Archive  ? kArchiveText
                                             : kArchiveInStoreText;
  // The saved time is in UTC and is shifted to local time for display. It is read from the
  // player's state, so the loaded save must be in place by now.
  const std::string content = engine::Format(
      Localize::Word(text), Localize::DateLocalize(UserProperty::LastSavedTime + LocalOffset()));
  ShowLoadNotice(Localize::Word(kRestoredTitle), content, 130, AnswerLoadNotice);
}

void TellOfLostSave() {
  ShowLoadNotice(Localize::Word(kLostSaveTitle), Localize::Word(kLostSaveText), 130, AnswerLoadNotice);
}

void WarnOfFailedWrites() {
  // Every stage saves, and a full disk should not bury the game in toasts.
  constexpr double kSecondsBetween = 60;
  static std::optional<int> ticket;
  // A second call must not add a second listener, or each failure would be handled twice.
  if (ticket) return;

  ticket = engine::Files::OnWriteFailed().Add([](const std::filesystem::path& file) {
    // A copy kept elsewhere, such as the cloud's, tells of its own failures.
    if (!IsInGamesFolder(file)) return;
    // Shared by all files in the folder. After a toast at second 100, a failure at 130 stays
    // silent and one at 160 speaks again.
    static double quietUntil = 0;
    if (engine::Clock::RealTime() < quietUntil) return;
    quietUntil = engine::Clock::RealTime() + kSecondsBetween;
    const int text =
        engine::Files::IsDiskFull(engine::Files::LastWriteError()) ? kDiskFullText : kFolderLockedText;
    engine::Guarded("failed write", [text] { onToastMIC.Say(Localize::Word(text)); });
  });
}

}  // namespace save

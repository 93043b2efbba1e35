/*
 * Lets the player's saves read and write one entry, AdManager::CloudArchieve, in the cloud
 * archive. ArchivedIn reads it straight from a generation of the local store, while LoadArchived
 * and Archive go through AdManager. Both ways of reading treat version 0 as no entry.
 */
#include "platform/AdManagerArchiveSide.h"

#include <utility>

#include "platform/AdManager.h"
#include "platform/archive/LocalHostCloudArchiveServer.h"

std::optional<std::string> AdManagerArchiveSide::ArchivedIn(engine::Store::Generation generation) const {
  const auto stored = engine::Store::Found(
      generation, LocalHostCloudArchiveServer::KEY_LOCAL_HOST_CLOUD_ARCHIVE_SERVER_STORE_KEY);
  LocalHostCloudArchive archive;
  // Nothing stored and a text that cannot be parsed give the same answer, nullopt.
  if (!stored || !archive.FromJson(*stored)) return std::nullopt;
  const auto entry = archive.Entry(AdManager::CloudArchieve);
  return entry.Version != 0 ? std::optional(entry.Content) : std::nullopt;
}

void AdManagerArchiveSide::LoadArchived(std::function<void(std::optional<std::string>)> onAnswer,
                                        Action onFailed) {
  AdManager::Instance()->LoadCloudArchieve(
      AdManager::CloudArchieve,
      [onAnswer = std::move(onAnswer)](const CloudArchiveGetDateResult& entry) {
        // The version decides, not the content: an entry with a version and an empty text still
        // counts as archived. Having no entry is an answer, so it goes to onAnswer and not to
        // onFailed.
        onAnswer(entry.Version != 0 ? std::optional(entry.Content) : std::nullopt);
      },
      [onFailed = std::move(onFailed)](const std::string& /*error*/) { onFailed(); });
}

int64_t AdManagerArchiveSide::ArchiveVersion() const { return AdManager::GetTimeStamp(); }

std::string AdManagerArchiveSide::LocalArchiveVersionKey() const { return AdManager::LocalArchieveVersion; }

void AdManagerArchiveSide::Archive(int64_t version, const std::string& text, bool upload) {
  // The entry is set before the upload, which would otherwise go out without it.
  AdManager::Instance()->SetCloudArchieve(AdManager::CloudArchieve, version, text);
  if (upload) AdManager::Instance()->UploadCloudArchieve();
}

// Clients of the publisher's platform, for channels that keep their cloud archive there.
#pragma once

#include "platform/archive/LocalHostCloudArchiveServer.h"
#include "platform/archive/PlatformRecords.h"

namespace Nimbra {

// Reads entries one by one, and sends what has changed every so often.
class QVRCloudArchive : public engine::Component {
 public:
  static Ref<QVRCloudArchive> Create();

  void Initialize(int64_t userId, Text token, Action onSyncBegin, Action onSyncEnd);

  void GetArchiveKeys(Answer<CloudArchiveGetKeysResult> success, Failure fail);
  void GetArchiveData(Text key, Answer<CloudArchiveGetDateResult> success, Failure fail);
  void SetArchiveData(Text key, int64_t version, Text content);
  void TrySync();
  void UploadSyncArchive() { TrySync(); }

  void OnUpdate() override;

 private:
  bool checkLogin() const;
  engine::Routine QVRArchiveSyncWork();

  std::optional<QVR::Model::User> user;
  Action syncBegan, syncEnded;
  // An entry stays here until the work that carried it has ended well, so a failed work loses nothing.
  Dictionary<std::string, QVRArchiveKeyData> modifications;
  engine::RoutineHandle work;
  float AUTO_SYNC_TIME = 5, sinceSync = 0;
};

// The mini-game flavour: the whole archive travels at once, and a copy stays on the device.
class NSDKCloudArchive : public engine::Component {
 public:
  // Of each entry, the higher version wins: the server's or the device's.
  void Initialize(int64_t userId, Text token, Action success, Failure fail);

  const LocalHostCloudArchive& Archive() const { return archive; }
  void SetArchiveData(Text key, int64_t version, Text content);
  void UploadSyncArchive(Action success, Failure fail);

 private:
  std::string cacheKey() const;

  QVR::Model::User user;
  LocalHostCloudArchive archive;
};

// For the studio's tools: the user API, under the development account of the settings.
struct QVRApiDevelopment {
  static void Login(Answer<QVR::Model::User> success, Failure fail);
  static void Call(const QVR::Model::User& user, Text route, const Json& data,
                   Answer<QVRApiResponse> response, Failure fail);
};

}  // namespace Nimbra

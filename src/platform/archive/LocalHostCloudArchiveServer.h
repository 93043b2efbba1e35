// The cloud archive of channels that have none: it lies in the key-value store. Every call answers at once.
#pragma once

#include "engine/base/Dictionary.h"
#include "engine/scene/Component.h"
#include "platform/archive/CloudArchiveResults.h"

// A whole archive.
struct LocalHostCloudArchive {
  using DataItem = CloudArchiveGetDateResult;

  Dictionary<std::string, DataItem> Data;

  std::string ToJson() const;
  // Blank text is an empty archive. So is a malformed one, and then this returns false.
  bool FromJson(const std::string& json);

  DataItem Entry(const std::string& key) const;
  CloudArchiveGetKeysResult Keys() const;
};

class LocalHostCloudArchiveServer : public engine::Component {
 public:
  static constexpr char KEY_LOCAL_HOST_CLOUD_ARCHIVE_SERVER_STORE_KEY[] =
      "NIMBRA_SDK_KEY_LOCAL_HOST_CLOUD_ARCHIVE_SERVER_PLAYER_PREFS_KEY";

  static Ref<LocalHostCloudArchiveServer> Instance();

  // Plays a real server for tools: writes wait in a cache until the next upload, and nothing is stored.
  bool IsEditor = false;

  // `period` is the seconds between the automatic uploads of that simulation.
  void StartServer(int period);
  void SetData(const std::string& key, int64_t version, const std::string& content);
  void GetData(const std::string& key, Nimbra::Answer<CloudArchiveGetDateResult> success,
               Nimbra::Failure fail);
  void GetKeys(Nimbra::Answer<CloudArchiveGetKeysResult> success, Nimbra::Failure fail);
  void UploadSync();
  void TryAutoUploadSync();

  void OnUpdate() override;

 private:
  void SaveCloudToStore();

  static inline Ref<LocalHostCloudArchiveServer> _instance;

  LocalHostCloudArchive Cloud, Cache;
  float AutoSyncTime = 30, CurrentTime = 0;
  bool IsRunning = false, Modify = false;
};

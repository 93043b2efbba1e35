/*
 * Keeps a cloud archive on the local machine, in one of two modes. With IsEditor off, SetData
 * changes Cloud and saves it to the Store at once. With it on, changes gather in Cache, and Cloud
 * receives them when UploadSync runs, called directly or by OnUpdate's timer. StartServer loads
 * Cloud from the Store, copies it to Cache and turns IsEditor off.
 */
#include "platform/archive/LocalHostCloudArchiveServer.h"

#include "core/NJson.h"
#include "engine/Engine.h"
#include "engine/crypto/Sha1.h"
#include "engine/storage/Store.h"
#include "engine/text/Strings.h"
#include "platform/sdk/NimbraSdk.h"

using engine::Call;
using engine::Store;
using Nimbra::NimbraSdk;

std::string LocalHostCloudArchive::ToJson() const {
  Json entries = Json::object();
  for (const auto& [key, item] : Data)
    entries[key] = {{"Key", item.Key}, {"Version", item.Version}, {"Content", item.Content}};
  return NJson::ToJson(entries);
}

bool LocalHostCloudArchive::FromJson(const std::string& json) {
  Data.Clear();
  // Blank text means that nothing has been archived yet, which is an empty archive and not a
  // damaged one.
  if (engine::Trim(json).empty()) return true;
  const Json entries = NJson::Parse(json);
  if (!entries.is_object()) return false;
  try {
    for (const auto& [key, item] : entries.items()) {
      Data.Set(key, {item.at("Key"), engine::Saturate<int64_t>(item.at("Version")), item.at("Content")});
    }
  } catch (const Json::exception&) {
    // One bad entry, with a field missing or of the wrong type, rejects the whole text. Those
    // already read are dropped, so a failed load leaves the archive empty and never half filled.
    Data.Clear();
    return false;
  }
  return true;
}

LocalHostCloudArchive::DataItem LocalHostCloudArchive::Entry(const std::string& key) const {
  // An unknown key is no error: the caller gets an item that carries only the key.
  return Data.Contains(key) ? Data.At(key) : DataItem{.Key = key};
}

CloudArchiveGetKeysResult LocalHostCloudArchive::Keys() const {
  CloudArchiveGetKeysResult result;
  for (const auto& [key, item] : Data) result.KeyVersion.push_back({key, item.Version});
  return result;
}

Ref<LocalHostCloudArchiveServer> LocalHostCloudArchiveServer::Instance() {
  if (!_instance) _instance = Object::Create("本地云存档模拟")->Add<LocalHostCloudArchiveServer>();
  return _instance;
}

void LocalHostCloudArchiveServer::StartServer(int period) {
  IsEditor = false;
  const std::string key = KEY_LOCAL_HOST_CLOUD_ARCHIVE_SERVER_STORE_KEY;
  if (std::string stored = Store::Get(key); !Cloud.FromJson(stored)) {
    std::string keptAs = key + "_DAMAGED_" + engine::Sha1Hex(stored).substr(0, 8);
    engine::Log::Warning("The stored archive is damaged; keeping it as " + keptAs);
    // The copy must be stored before SaveCloudToStore writes the now empty archive over the
    // original. Its name ends in part of the text's hash, so the same damaged text goes to the
    // same key again, and a different one normally gets its own.
    Store::Set(keptAs, stored);
    SaveCloudToStore();
  }
  // UploadSync replaces Cloud with Cache as a whole, so a Cache that began empty would wipe the
  // stored entries at the first sync.
  Cache = Cloud;
  // A period below 1 becomes 5, so 0 gives 5 while 30 stays 30.
  AutoSyncTime = period < 1 ? 5 : static_cast<float>(period);
  CurrentTime = 0;
  IsRunning = true;
  Modify = false;
}

void LocalHostCloudArchiveServer::SetData(const std::string& key, int64_t version,
                                          const std::string& content) {
  (IsEditor ? Cache : Cloud).Data.Set(key, {key, version, content});
  // Outside the editor mode the change is saved on the next line, so nothing is left pending.
  Modify = IsEditor;
  if (!IsEditor) SaveCloudToStore();
}

void LocalHostCloudArchiveServer::GetData(const std::string& key,
                                          Nimbra::Answer<CloudArchiveGetDateResult> success,
                                          Nimbra::Failure fail) {
  // Reads look in Cloud and not in Cache, so in editor mode a value just set is not seen until
  // UploadSync has run. That mode also fails the request while the server is not running.
  IsEditor && !IsRunning ? Call(fail, "连接服务器失败！") : Call(success, Cloud.Entry(key));
}

void LocalHostCloudArchiveServer::GetKeys(Nimbra::Answer<CloudArchiveGetKeysResult> success,
                                          Nimbra::Failure fail) {
  IsEditor && !IsRunning ? Call(fail, "访问服务器失败！") : Call(success, Cloud.Keys());
}

void LocalHostCloudArchiveServer::UploadSync() {
  if (!IsEditor) {
    SaveCloudToStore();
  } else if (IsRunning) {
    NimbraSdk::InvokeOnCloudArchiveSyncBegin();
    Cloud = Cache;
    NimbraSdk::InvokeOnCloudArchiveSyncEnd();
  } else {
    // Leaves without clearing Modify, so the pending change is still there for a later sync.
    return;
  }
  Modify = false;
}

void LocalHostCloudArchiveServer::TryAutoUploadSync() {
  if (Modify) UploadSync();
}

void LocalHostCloudArchiveServer::OnUpdate() {
  if (!IsEditor || !IsRunning) return;
  CurrentTime += engine::Clock::Delta();
  // The sync comes on the first frame past the limit: with 5, a total of exactly 5 still waits.
  // The count then restarts from 0, with or without a change to send.
  if (CurrentTime <= AutoSyncTime) return;
  TryAutoUploadSync();
  CurrentTime = 0;
}

void LocalHostCloudArchiveServer::SaveCloudToStore() {
  Store::Set(KEY_LOCAL_HOST_CLOUD_ARCHIVE_SERVER_STORE_KEY, Cloud.ToJson());
  Store::FlushInTurn();
}

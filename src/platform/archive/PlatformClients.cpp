#include "platform/archive/PlatformClients.h"

#include "engine/Engine.h"
#include "engine/storage/Settings.h"
#include "engine/storage/Store.h"
#include "platform/net/HttpApi.h"
#include "platform/sdk/NimbraSdk.h"
#include "platform/sdk/ToastGUI.h"

namespace Nimbra {
namespace {

using engine::Settings;
using QVR::Model::User;
using Anything = nlohmann::json;

constexpr char kNotLoggedIn[] = "unlogin,retry after login";

void post(Text url, const Json& body, Answer<QVRApiResponse> response, Failure fail) {
  NimbraSdk::Instance()->HttpPost(
      url, NJson::ToJson(body),
      [response](const HttpPostSuccessResult& result) { engine::Call(response, QVRApiResponse{result}); },
      std::move(fail), engine::Headers{{"Content-Type", "application/json"}}, HttpApi::TimeOut());
}

Json signedBy(const User& user, const Json& data) {
  return {{"user_id", user.user_id}, {"user_token", user.token}, {"data", data}};
}

template <class Record>
Answer<QVRApiResponse> opening(Answer<Record> success, Failure fail) {
  return [success, fail](const QVRApiResponse& response) {
    auto model = ReadBodyAs<QVRArchiveModel<Record>>(response);
    if (model && model->ret == "ok") return engine::Call(success, model->data);
    engine::Call(fail, model ? model->ret : NJson::kMalformed);
  };
}

template <class Record>
void callArchive(const User& user, Text path, const Json& data, Answer<Record> success, Failure fail) {
  post(QVRAddress::ServiceBaseAddress() + path, signedBy(user, data), opening(std::move(success), fail),
       fail);
}

}  // namespace

std::string QVRAddress::ServiceBaseAddress() { return Settings::Text("addresses/platformService"); }

std::string QVRAddress::UserApiBaseAddress() { return Settings::Text("addresses/platformUsers"); }

std::string QVRAddress::ToolsApiBaseAddress() { return Settings::Text("addresses/platformTools"); }

Ref<QVRCloudArchive> QVRCloudArchive::Create() {
  return Object::Create("QVRCloudArchive")->Add<QVRCloudArchive>();
}

void QVRCloudArchive::Initialize(int64_t userId, Text token, Action onSyncBegin, Action onSyncEnd) {
  user = User{.user_id = userId, .token = token};
  syncBegan = std::move(onSyncBegin);
  syncEnded = std::move(onSyncEnd);
}

bool QVRCloudArchive::checkLogin() const {
  if (!user) SdkToast::Toast(kNotLoggedIn, false, 1.5f);
  return user.has_value();
}

void QVRCloudArchive::GetArchiveKeys(Answer<CloudArchiveGetKeysResult> success, Failure fail) {
  if (!user) return engine::Call(fail, kNotLoggedIn);
  auto answer = [success](const QVRArchiveReqAllKeyData& all) {
    engine::Call(success, CloudArchiveGetKeysResult{all.keys});
  };
  callArchive<QVRArchiveReqAllKeyData>(*user, "/user/archive/req_allkey", Json::object(), answer,
                                       std::move(fail));
}

void QVRCloudArchive::GetArchiveData(Text key, Answer<CloudArchiveGetDateResult> success, Failure fail) {
  if (!user) return engine::Call(fail, kNotLoggedIn);
  auto answer = [success, key](const QVRArchiveReq64KData& entry) {
    engine::Call(success, CloudArchiveGetDateResult{key, entry.version, entry.content});
  };
  callArchive<QVRArchiveReq64KData>(*user, "/user/archive/req_64k", {{"key", key}}, answer, std::move(fail));
}

void QVRCloudArchive::SetArchiveData(Text key, int64_t version, Text content) {
  if (checkLogin()) modifications.Set(key, {key, version, content});
}

void QVRCloudArchive::TrySync() {
  if (!checkLogin()) return;
  sinceSync = 0;
  AUTO_SYNC_TIME = 20;
  if (modifications.Count() == 0) return;
  work.Stop();
  work = StartRoutine(QVRArchiveSyncWork());
}

engine::Routine QVRCloudArchive::QVRArchiveSyncWork() {
  constexpr int64_t kTicksPerMillisecond = TimeSpan::kTicksPerSecond / 1000;

  const auto entries = modifications;
  int64_t now = (engine::Clock::UtcNow() - DateTime::FromUnixSeconds(0)).Ticks / kTicksPerMillisecond;
  std::string workId = fmt::format("{}_{}", now, engine::Random::Range(1, 50000));
  engine::Call(syncBegan);

  int left = entries.Count();
  for (const auto& [key, entry] : entries) {
    auto wasStored = std::make_shared<std::optional<bool>>();
    Json data{{"key", key},
              {"version", entry.version},
              {"content", entry.content},
              {"work_id", workId},
              {"work", left == 1 ? "end" : "do"}};
    callArchive<Anything>(
        *user, "/user/archive/save_64k_work", data, [wasStored](const Anything&) { *wasStored = true; },
        [wasStored](Text) { *wasStored = false; });
    co_await engine::WaitUntil([wasStored] { return wasStored->has_value(); });
    if (!wasStored->value()) break;
    --left;
  }

  for (const auto& [key, sent] : entries) {
    const QVRArchiveKeyData& newest = modifications.At(key);
    if (left == 0 && newest.version == sent.version && newest.content == sent.content)
      modifications.Remove(key);
  }
  engine::Call(syncEnded);
}

void QVRCloudArchive::OnUpdate() {
  if (!user) return;
  sinceSync += engine::Clock::RealDelta();
  if (sinceSync > AUTO_SYNC_TIME) TrySync();
}

std::string NSDKCloudArchive::cacheKey() const {
  return fmt::format("NSDK_CLOUD_ARCHIVE_CACHE_{}", user.user_id);
}

void NSDKCloudArchive::Initialize(int64_t userId, Text token, Action success, Failure fail) {
  user = {.user_id = userId, .token = token};
  archive.FromJson(engine::Store::Get(cacheKey()));
  auto merge = [self = Ref(this), success, fail](const Anything& data) {
    LocalHostCloudArchive server;
    if (!data.is_null() && !server.FromJson(data.dump())) return engine::Call(fail, NJson::kMalformed);
    for (const auto& [key, item] : server.Data) {
      if (item.Version > self->archive.Entry(key).Version)
        self->SetArchiveData(key, item.Version, item.Content);
    }
    engine::Call(success);
  };
  callArchive<Anything>(user, "/api/game_user/get_game_archive", Json::object(), merge, fail);
}

void NSDKCloudArchive::SetArchiveData(Text key, int64_t version, Text content) {
  archive.Data.Set(key, {key, version, content});
  engine::Store::Set(cacheKey(), archive.ToJson());
  engine::Store::FlushInTurn();
}

void NSDKCloudArchive::UploadSyncArchive(Action success, Failure fail) {
  callArchive<Anything>(
      user, "/api/game_user/sync_game_archive", NJson::Parse(archive.ToJson()),
      [success](const Anything&) { engine::Call(success); }, std::move(fail));
}

void QVRApiDevelopment::Login(Answer<User> success, Failure fail) {
  Json account{{"name", Settings::Text("developmentAccount/name")},
               {"password", Settings::Text("developmentAccount/password")}};
  post(QVRAddress::UserApiBaseAddress() + "/login/platform_login", account, opening(std::move(success), fail),
       fail);
}

void QVRApiDevelopment::Call(const User& user, Text route, const Json& data, Answer<QVRApiResponse> response,
                             Failure fail) {
  post(QVRAddress::UserApiBaseAddress() + route, signedBy(user, data), std::move(response), std::move(fail));
}

}  // namespace Nimbra

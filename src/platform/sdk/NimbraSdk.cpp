/*
 * Picks the channel's adapter from a table, builds it, and wraps the SDK calls that need more than
 * passing on. Instance creates the object, then Init settles the local archive, the debug log and
 * the adapter, in that order. Video and interstitial calls keep their callbacks in members, so a
 * later Invoke or OnExtraCallBack can fire them too. Tracking helpers turn loose key and value
 * lists into KVItems before passing them on. Archive calls go to the local server if one was
 * started, otherwise to the adapter.
 */
#include "platform/sdk/NimbraSdk.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/NJson.h"
#include "engine/Engine.h"
#include "engine/storage/Files.h"
#include "engine/text/Strings.h"
#include "platform/archive/LocalHostCloudArchiveServer.h"
#include "platform/sdk/ResultReceivers.h"
#include "platform/sdk/TestChannels.h"
#include "platform/sdk/VoskSdk.h"

namespace Nimbra {
namespace {

using engine::Call;
using enum AppChannel;

constexpr int kArchiveSyncPeriod = 30;

template <class Channel>
std::shared_ptr<BaseSdk> make() {
  return std::make_shared<Channel>();
}

struct SDKBindingItem {
  AppChannel Channel;
  const char* Abbreviation;
  bool IsSupportCloudArchive;
  // Only for the channels that this program holds.
  const char* ClassFullName = "";
  // Null means the row has no adapter: BuildSdkInstance then falls back to DemoSdk, and the local
  // archive is used whatever IsSupportCloudArchive says.
  std::shared_ptr<BaseSdk> (*CreateInstance)() = nullptr;
};

// The paid shop opens only on WeChat_NSDK, so that row borrows the default adapter and the local archive.
constexpr SDKBindingItem _SdkBindings[] = {
    {Vosk, "a", false, "Nimbra.VoskSdk", make<VoskSdk>},
    {Google, "g", false},
    {IOSInland, "ii", false},
    {IOSOverseas, "io", false},
    {ByteDanceMiniGame, "d", true},
    {Test, "t", false, "Nimbra.NimbraTestSdk", make<NimbraTestSdk>},
    {WeChat, "w", true},
    {ByteDanceMiniGameIOS, "di", true},
    {OppoMini, "o", true},
    {VivoMini, "v", true},
    {NKWGoogle, "g2", true},
    {WeChat_OKV, "w2", false},
    {Vivo_OKV, "v2", false},
    {Oppo_OKV, "o2", false},
    {WeChat_NSDK, "w3", false, "Nimbra.VoskSdk", make<VoskSdk>},
    {Vivo_NSDK, "v3", true},
    {Oppo_NSDK, "o3", true},
    {Douyin_NSDK_Android, "d2", true},
    {Douyin_NSDK_IOS, "di2", true},
    {IOS_NKRV_China, "inc", false},
    {IOS_NKRV_Sea, "ins", false},
    {Android_Light, "a2", false},
    {Kuaishou_NSDK_Android, "k", true},
    {Huawei_NSDK, "h", true},
};

// A channel without a row gets a substitute with no CreateInstance, so callers need no check for a
// miss.
SDKBindingItem binding() {
  auto row = std::ranges::find(_SdkBindings, AppConfig::CHANNEL(), &SDKBindingItem::Channel);
  return row == std::end(_SdkBindings) ? SDKBindingItem{AppConfig::CHANNEL(), "unknown", false} : *row;
}

std::string channelName() { return engine::EnumName(AppConfig::CHANNEL()); }

}  // namespace

// Calls that arrive during Init, before BuildSdkInstance has run, land on this placeholder instead
// of a null pointer.
NimbraSdk::NimbraSdk() { _sdk = make<NoChannelSdk>(); }

// The instance is stored before Init, because a channel being created already calls back.
Ref<NimbraSdk> NimbraSdk::Instance() {
  if (!_instance) {
    _instance = Object::Create("NimbraSdk")->Add<NimbraSdk>();
    _instance->Init();
  }
  return _instance;
}

void NimbraSdk::Init() {
  InitializeLocalHostCloudArchiveServer();
  engine::Log::Debug(fmt::format("[NimbraSdk] Channel:{0}", channelName()));
  // Comes before BuildSdkInstance so that Log already works while the adapter is being created.
  TryOpenDebugMode();
  BuildSdkInstance();
}

void NimbraSdk::InitializeLocalHostCloudArchiveServer() {
  if (!UseLocalHostCloudArchiveServer()) return;
  Log(fmt::format("[NimbraSdk] 渠道：{0} 不支持云存档功能改用本地云存档服务器", channelName()));
  _localHostCloudArchiveServer = LocalHostCloudArchiveServer::Instance();
  _localHostCloudArchiveServer->StartServer(kArchiveSyncPeriod);
}

void NimbraSdk::TryOpenDebugMode() {
  if (OutsideSdk::Current().Device() != DeviceType::Android) return;
  // Tries four levels above the engine's folder first, then the folder itself. Only the marker's
  // existence counts; its content isn't read.
  for (const auto& folder : {engine::Files::Folder() / "../../../..", engine::Files::Folder()}) {
    if (!engine::Files::Exists(folder.string() + "/nimbrasdk_debug.bin")) continue;
    engine::Log::Debug("发现nimbrasdk_debug.bin or nimbrasdk_debug.txt 开启动态调试模式");
    LOG_MODE = true;
    return;
  }
}

void NimbraSdk::BuildSdkInstance() {
  if (SDKBindingItem row = binding(); row.CreateInstance) {
    _sdkListener = std::make_shared<BaskSdkListener>(std::make_unique<NimbraSdkPayResult>(),
                                                     std::make_unique<NimbraSdkGiftResult>());
    engine::Log::Debug(fmt::format("[NIMBRA_ENGINE_TOOL] 构建sdk实例 {0}", row.ClassFullName));
    _sdk = row.CreateInstance();
  } else {
    engine::Log::Error(fmt::format("未绑定SDK Class Channel:{0} 采用默认实现：DemoSdk", channelName()));
    _sdk = make<DemoSdk>();
  }
  // The listener has to be attached before OnCreate, which may already report back. _sdk is also
  // replaced by then, so facade calls made from inside OnCreate reach the new adapter.
  _sdk->SdkListener = _sdkListener;
  _sdk->OnCreate();
}

std::string NimbraSdk::GetVersionCode() {
  // Version 1.2, build stamp 77, channel Vosk and a build type named Release give
  // "1.2.77_a_release".
  std::string code = AppConfig::VERSION() + "." + AppConfig::BUILD_DATE_TIME() + "_" +
                     binding().Abbreviation + "_" +
                     engine::ToLower(engine::EnumName(AppConfig::BUILD_TYPE()));
  Log("[SDK调用成功] GetVersionCode result：" + code);
  return code;
}

void NimbraSdk::Log(Text conent) {
  if (LOG_MODE) engine::Log::Debug("[NIMBRA_ENGINE] " + conent);
}

NimbraSdk::Events& NimbraSdk::SharedEvents() {
  static Events events;
  return events;
}

bool NimbraSdk::HasVideo() {
  engine::Log::Debug("[SDK调用成功] HasVideo 已过时 请改用 GetVideoFlag");
  return GetVideoFlag();
}

bool NimbraSdk::HasInters() {
  engine::Log::Debug("[SDK调用成功] HasInters 已过时 请改用 GetIntersFlag");
  return GetIntersFlag();
}

bool NimbraSdk::HasBigNative() {
  engine::Log::Debug("[SDK调用成功] HasBigNative 已过时,请改用GetBigNativeFlag");
  return GetBigNativeFlag();
}

// Both outcomes share one flag, so the first to arrive wins and later ones do nothing, whether
// they come from the adapter or through InvokeVideoSuccess and InvokeVideoFail. Each call makes a
// new flag, so a late callback from an earlier video can't use up this one's outcome.
void NimbraSdk::ShowVideo(Text sceneName, Action success, Action fail) {
  auto hasEnded = std::make_shared<bool>(false);
  auto endWith = [hasEnded](Action outcome) {
    return [hasEnded, outcome] {
      if (!std::exchange(*hasEnded, true)) Call(outcome);
    };
  };
  _videoSuccess = endWith(std::move(success));
  _videoFail = endWith(std::move(fail));
  _sdk->ShowVideo(sceneName, _videoSuccess, _videoFail);
}

void NimbraSdk::ShowInters(Text scene, Action onClose) {
  // Clears what an earlier ShowInterstitial stored, so no stale callback stays behind for an ad
  // that has none.
  _interOnShow = nullptr;
  _intersClose = std::move(onClose);
  _sdk->ShowInters(scene, _intersClose);
}

void NimbraSdk::ShowInterstitial(Text sceneName, Action onShow, Action onClose) {
  _interOnShow = std::move(onShow);
  _intersClose = std::move(onClose);
  _sdk->ShowInterstitial(sceneName, _interOnShow, _intersClose);
}

void NimbraSdk::ShowCustomAdPos(Text sceneId, PivotType pivot, float x, float y) {
  int cell = static_cast<int>(pivot);
  if (cell < 0 || cell > 8) throw std::invalid_argument(fmt::format("未处理的类型:{0}", cell));
  // The pivot is a cell in a 3 by 3 grid counted row by row. Cell 5 is column 2, row 1, which
  // gives pivotX 1.0 and pivotY 0.5.
  int column = cell % 3, row = cell / 3;
  ShowCustomAdPos(sceneId, 0.5f * column, 0.5f * row, x, y);
}

void NimbraSdk::ShowCustomAdPos(Text sceneId, float pivotX, float pivotY, float x, float y) {
  _sdk->ShowCustomAdPos(sceneId, pivotX, pivotY, x, y);
}

void NimbraSdk::InvokeVideoSuccess() {
  Call(_videoSuccess);
  // Raised on every call, even when the once-only flag has silenced the stored callback.
  SharedEvents().OnVideoRewardSuccessEvent.Raise();
}

void NimbraSdk::InvokeVideoFail() { Call(_videoFail); }

void NimbraSdk::OnExtraCallBack(int code, Text) {
  if (code == 0) Call(_intersClose);
}

void NimbraSdk::Track(Text eventName, Text field, const KVValue& value, EventLevel level) {
  // An event without a value is sent as 1, so the field still reaches the channel.
  Track(eventName, KVItems{{field, std::holds_alternative<std::monostate>(value) ? KVValue(1) : value}},
        level);
}

void NimbraSdk::DotEvent(Text eventName, Text field, const KVValue& value, EventLevel level) {
  Track(eventName, field, value, level);
}

void NimbraSdk::DoEventMultiple(Text eventName, const std::vector<KVValue>& keyValues) {
  DoEventMultipleWithLevel(eventName, EventLevel::Level_0, keyValues);
}

void NimbraSdk::DoEventMultipleWithLevel(Text eventName, EventLevel level,
                                         const std::vector<KVValue>& keyValues) {
  Track(eventName, ObjectsToKvItems(keyValues), level);
}

KVItems NimbraSdk::ObjectsToKvItems(const std::vector<KVValue>& keyValues) {
  KVItems items;
  // Entries alternate between key and value. A last key without a value is dropped: five entries
  // give two pairs. A key that doesn't hold a string makes std::get throw.
  for (size_t i = 0; i + 1 < keyValues.size(); i += 2)
    items.Add(std::get<std::string>(keyValues[i]), keyValues[i + 1]);
  return items;
}

void NimbraSdk::TrackUserProperty(const KVItems& items) {
  if (!UserPropertyIsEnable) return Log("[NimbraSdk] 用户属性开关已关闭，略过上报");
  _sdk->TrackUserProperty(items);
}

void NimbraSdk::SetUserProperty(const std::vector<KVValue>& data) {
  if (UserPropertyIsEnable) TrackUserProperty(ObjectsToKvItems(data));
}

// With the present table this is true for every channel: the rows marked as supporting the archive
// have no CreateInstance, and the rows that have one are marked false.
bool NimbraSdk::UseLocalHostCloudArchiveServer() {
  return !binding().IsSupportCloudArchive || !binding().CreateInstance;
}

void NimbraSdk::CloudArchive_Initialize(Action success, Failure fail) {
  // The local server was already started during Init, so success runs at once, before this call
  // returns.
  if (_localHostCloudArchiveServer) return Call(success);
  _sdk->CloudArchive_Initialize(std::move(success), std::move(fail));
}

void NimbraSdk::CloudArchive_GetKeys(Answer<CloudArchiveGetKeysResult> success, Failure fail) {
  if (_localHostCloudArchiveServer) return _localHostCloudArchiveServer->GetKeys(success, fail);
  _sdk->CloudArchive_GetKeys(std::move(success), std::move(fail));
}

void NimbraSdk::CloudArchive_GetData(Text key, Answer<CloudArchiveGetDateResult> success, Failure fail) {
  if (_localHostCloudArchiveServer) return _localHostCloudArchiveServer->GetData(key, success, fail);
  _sdk->CloudArchive_GetData(key, std::move(success), std::move(fail));
}

void NimbraSdk::CloudArchive_SetData(Text key, int64_t version, Text content) {
  if (_localHostCloudArchiveServer) return _localHostCloudArchiveServer->SetData(key, version, content);
  _sdk->CloudArchive_SetData(key, version, content);
}

void NimbraSdk::CloudArchive_UploadSync() {
  if (_localHostCloudArchiveServer) return _localHostCloudArchiveServer->UploadSync();
  _sdk->CloudArchive_UploadSync();
}

// Asks for a single data type and reports its value. An empty answer and one without that type
// both end in fail. The lambda copies the callbacks, because the answer may come after this method
// has returned.
void NimbraSdk::clubValue(int64_t dataType, Answer<int64_t> success, Failure fail) {
  auto pick = [=](const std::vector<GameClubDataByType>& items) {
    if (items.empty()) return Call(fail, "返回数据为null");
    auto item = std::ranges::find(items, dataType, &GameClubDataByType::dataType);
    item == items.end() ? Call(fail, "找不到匹配数据") : Call(success, item->value);
  };
  _sdk->GetWxGameClubData({{dataType, ""}}, pick, fail);
}

void NimbraSdk::RequestRemoteConfig(Answer<std::string> complete, float timeOut) {
  // The channel's answer and the timer share this handler, and clear empties it on first use, so
  // complete runs at most once. With timeOut 3 and an answer after 5 seconds, complete gets the
  // timer's fallback text and the late config is dropped.
  auto handler = std::make_shared<ActionHandler<Text>>(std::move(complete));
  _sdk->RequestRemoteConfig([handler](Text config) { handler->Invoke(config, true); });
  WaitTo(timeOut, [handler] { handler->Invoke("", true); });
}

// A failed request also calls complete, with whatever FromJson makes of the fallback body.
void NimbraSdk::LoadCdnConfig(Text url, Answer<Json> complete, int timeOut) {
  auto finish = [complete](const char* line, Text body) {
    Log(line);
    Call(complete, NJsonObject::FromJson(body));
  };
  _sdk->NHttpClient().Get(
      GetUrl(url), [finish](const HttpGetSuccessResult& result) { finish("load config done", result.Data); },
      [finish](Text) { finish("load config error", ""); }, {}, timeOut);
}

void NimbraSdk::WaitTo(float time, Action callback) {
  StartRoutine(engine::After(engine::Seconds(time), std::move(callback)));
}

// The current second makes the address differ between calls, so a cache keyed by URL won't return
// an older copy. Calls within the same second share one address.
std::string NimbraSdk::GetUrl(Text url) { return url + "?=" + std::to_string(TimeStampNow()); }

int64_t NimbraSdk::TimeStampNow() { return engine::Clock::UtcNow().UnixSeconds(); }

}  // namespace Nimbra

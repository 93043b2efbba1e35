// The publisher SDK's facade. It builds the configured channel and passes everything on to it; here stands
// only what it does besides. The game itself talks to AdManager.
#pragma once

#include "engine/scene/Component.h"
#include "platform/AppConfig.h"
#include "platform/sdk/ChannelForwarder.h"

class LocalHostCloudArchiveServer;

namespace Nimbra {

class NimbraSdk : public engine::Component, public ChannelForwarder {
 public:
  struct Events {
    engine::Event<> OnVideoRewardSuccessEvent, OnRecordCompleteEvent;
    engine::Event<> OnCloudArchiveSyncBeginEvent, OnCloudArchiveSyncEndEvent;
    engine::Event<bool> OnIOSPauseGameEvent;
  };

  static inline bool LOG_MODE = false;
  static inline bool UserPropertyIsEnable = true;

  NimbraSdk();

  static Ref<NimbraSdk> Instance();
  static bool HasInstance() { return static_cast<bool>(_instance); }
  static void SetInstanceNull() { _instance = nullptr; }

  static AppChannel Channel() { return AppConfig::CHANNEL(); }
  static bool IsDevelopment() { return false; }
  static std::string GetVersionCode();
  // Heard only in LOG_MODE.
  static void Log(Text conent);

  static Events& SharedEvents();
  static void InvokeIOSPauseEvent(bool isPause) { SharedEvents().OnIOSPauseGameEvent.Raise(isPause); }
  static void InvokeOnCloudArchiveSyncBegin() { SharedEvents().OnCloudArchiveSyncBeginEvent.Raise(); }
  static void InvokeOnCloudArchiveSyncEnd() { SharedEvents().OnCloudArchiveSyncEndEvent.Raise(); }

  // Adverts

  bool GetVideoFlag() { return _sdk->HasVideo(); }
  bool GetIntersFlag() { return _sdk->HasInters(); }
  bool GetBigNativeFlag() { return _sdk->HasBigNative(); }
  bool GetNativeFlag() { return _sdk->HasNative(); }
  // The older names of the first three.
  bool HasVideo();
  bool HasInters();
  bool HasBigNative();

  // A channel ends the video through the actions it was given or through the Invoke calls below. Whichever
  // comes first counts.
  void ShowVideo(Text sceneName, Action success, Action fail);
  void ShowInters(Text scene, Action onClose);
  void ShowInterstitial(Text sceneName, Action onShow, Action onClose);
  void ShowBigNative(Text scene = "unknown") { _sdk->ShowBigNative(scene); }
  void ShowCustomAdPos(Text sceneId, PivotType pivot, float x, float y);
  void ShowCustomAdPos(Text sceneId, float pivotX, float pivotY, float x, float y);

  void OnRewardVideoCallBack(bool success) { success ? InvokeVideoSuccess() : InvokeVideoFail(); }
  void InvokeVideoSuccess();
  void InvokeVideoFail();
  void OnExtraCallBack(int code, Text data);

  // Analytics

  void Track(Text eventName, const KVItems& items, EventLevel level) { _sdk->Track(eventName, items, level); }
  void Track(Text eventName, Text field, const KVValue& value, EventLevel level);
  void DotEvent(Text eventName, Text field, const KVValue& value, EventLevel level);
  void DoEventMultiple(Text eventName, const KVItems& items, EventLevel level) {
    Track(eventName, items, level);
  }
  void DoEventMultiple(Text eventName, const std::vector<KVValue>& keyValues);
  void DoEventMultipleWithLevel(Text eventName, EventLevel level, const std::vector<KVValue>& keyValues);
  // Pairs each text key with the value after it.
  static KVItems ObjectsToKvItems(const std::vector<KVValue>& keyValues);

  void TrackUserProperty(const KVItems& items);
  void TrackUserProperty(Text property, const KVValue& value) {
    TrackUserProperty(KVItems{{property, value}});
  }
  void SetUserProperty(const KVItems& items) { TrackUserProperty(items); }
  void SetUserProperty(const std::vector<KVValue>& data);

  // The cloud archive: the channel's, or else one kept on the device

  static bool UseLocalHostCloudArchiveServer();
  void CloudArchive_Initialize(Action success, Failure fail);
  void CloudArchive_GetKeys(Answer<CloudArchiveGetKeysResult> success, Failure fail);
  void CloudArchive_GetData(Text key, Answer<CloudArchiveGetDateResult> success, Failure fail);
  void CloudArchive_SetData(Text key, int64_t version, Text content);
  void CloudArchive_UploadSync();

  // Sharing and clubs

  void Share(Answer<ShareAppSuccessResult> success, std::function<void(int, Text)> fail,
             const TextMap& dictionary = {}) {
    _sdk->Share(dictionary, success, fail);
  }
  void ShareApp(Text title, Text imageUrl, Action success, Text imageUrlId = "") {
    _sdk->ShareApp(title, imageUrl, imageUrlId, success);
  }
  void GetWxGameClubDataJoinTime(Answer<int64_t> success, Failure fail) { clubValue(1, success, fail); }
  void GetWxGameClubDataPostLikeNumber(Answer<int64_t> success, Failure fail) { clubValue(4, success, fail); }
  void GetWxGameClubDataPostPublishNumber(Answer<int64_t> success, Failure fail) {
    clubValue(6, success, fail);
  }
  static std::vector<RankResponseInfo> ConvertToRankData(std::vector<RankResponseInfo> responseInfos) {
    return responseInfos;
  }

  // Remote configuration

  // Answers once: with the empty text when `timeOut` game seconds pass first.
  void RequestRemoteConfig(Answer<std::string> complete, float timeOut);
  // Answers an empty object after any failure.
  void LoadCdnConfig(Text url, Answer<Json> complete, int timeOut);
  void WaitTo(float time, Action callback);
  static std::string GetUrl(Text url);
  static int64_t TimeStampNow();

 private:
  void Init();
  void InitializeLocalHostCloudArchiveServer();
  void TryOpenDebugMode();
  void BuildSdkInstance();
  void clubValue(int64_t dataType, Answer<int64_t> success, Failure fail);

  static inline Ref<NimbraSdk> _instance;

  Action _videoSuccess, _videoFail, _intersClose, _interOnShow;
  std::shared_ptr<BaskSdkListener> _sdkListener;
  Ref<LocalHostCloudArchiveServer> _localHostCloudArchiveServer;
};

}  // namespace Nimbra

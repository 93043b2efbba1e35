// The contract between the SDK facade and a distribution channel. A channel overrides what it supports. The
// defaults never fail loudly: they write a diagnostic line and answer no.
#pragma once

#include <memory>

#include "engine/base/Math.h"
#include "platform/KVItems.h"
#include "platform/archive/CloudArchiveResults.h"
#include "platform/net/NHttpClient.h"
#include "platform/sdk/SdkRecords.h"

// The parameters' names are the contract's documentation.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace Nimbra {

class BaskSdkListener;

class BaseSdk {
 public:
  virtual ~BaseSdk() = default;

  // Empty on a channel without a binding.
  std::shared_ptr<BaskSdkListener> SdkListener;

  Nimbra::NHttpClient& NHttpClient();

  virtual void OnCreate() = 0;
  virtual void InitSdk(Action success, Action fail) = 0;

  // Accounts
  virtual void LoginGoogle(std::function<void(Text userId, Text token)> success, Action fail) { ignore(); }
  virtual void Login(Action success, Action fail) { ignore(); }

  // Videos and interstitials
  virtual void ShowVideo(Text sceneName, Action success, Action fail);
  virtual bool HasVideo() { return lack(); }
  virtual bool IsClickTriggerVideo() { return lack(); }
  virtual bool HasInters() { return lack(); }
  virtual void ShowInters(Text scene, Action onClose) {
    ignore();
    engine::Call(onClose);
  }
  virtual void ShowInterstitial(Text sceneName, Action onShow, Action onClose);

  // Other adverts
  virtual void ShowBanner(BannerType bannerType) { ignore(); }
  virtual void HideBanner() { ignore(); }
  virtual bool HasBigNative() { return lack(); }
  virtual void HideBigNative() { ignore(); }
  virtual void ShowBigNative(Text scene) { ignore(); }
  virtual bool HasNative() { return lack(); }
  virtual void ShowNativeAd(Text scene) { ignore(); }
  virtual void HideNative() { ignore(); }
  virtual void ShowFloatIconAd(float posX, float posY) { ignore(); }
  virtual void HideFloatIcon() { ignore(); }
  virtual void ShowCustomAd(int type, float x, float y) { ignore(); }
  virtual void HideCustomAd(int type) { ignore(); }
  virtual void ShowCustomAdPos(Text sceneId, float pivotX, float pivotY, float x, float y) { ignore(); }
  virtual void HideCustomAdPos(Text sceneId) { ignore(); }
  virtual bool GetTemplateAdFlag() { return lack(); }
  virtual void ShowTemplateAd(Text scene) { ignore(); }
  virtual void HideTemplateAd() { ignore(); }
  virtual bool GetNativeIconFlag() { return lack(); }
  virtual void ShowNativeIcon(Text scene, float spx, float spy) { ignore(); }
  virtual void HideNativeIcon() { ignore(); }
  virtual bool GetBlockFlag() { return lack(); }
  virtual void ShowBlock(Text scene) { ignore(); }
  virtual void HideBlock() { ignore(); }
  virtual bool GetNavigateBoxBannerFlag() { return lack(); }
  virtual void ShowNavigateBoxBanner(Text scene) { ignore(); }
  virtual void HideNavigateBoxBanner() { ignore(); }
  virtual bool GetPatchAdFlag() { return lack(); }
  virtual void ShowPatchAd(Text scene, PatchAdType type, float xNormalize, float yNormalize,
                           float widthNormalize, float heightNormalize) {
    ignore();
  }
  virtual void HidePatchAd() { ignore(); }
  virtual void SetADLoadingState(bool isOn) { ignore(); }

  // Leaving, and the store
  virtual bool IsSupportExitRetention() { return lack(); }
  virtual void PopUpExitRetention() { ignore(); }
  virtual bool HasExit() { return lack(); }
  virtual void Exit();
  virtual ChannelName GetChannelName() { return ChannelName::Unknown; }
  virtual bool HasGameCounsel() { return lack(); }
  virtual void OpenReview() { ignore(); }
  virtual void OpenNativeReview() { ignore(); }
  virtual void OpenStore(Text pkm) { ignore(); }

  // The device
  virtual std::string GetNetWorkCountryIso();
  virtual DeviceType GetDeviceType();
  virtual NetworkType GetNetworkType();
  virtual std::string GetSDKUserID() { return deviceId(); }
  virtual std::string GetSdkUID() { return deviceId(); }
  virtual std::string GetDeviceUniqueID() { return deviceId(); }
  virtual Vec2 GetMiniGameScreenSize();

  // Recording
  virtual bool CanRecord() { return lack(); }
  virtual bool StartRecord() { return lack(); }
  virtual bool StopRecord() { return lack(); }
  virtual float GetRecordDuration() { return 0; }
  virtual bool CanShareRecord() { return lack(); }
  virtual void ShareRecord(Action success, Failure fail, Action cancel, Text title, const Texts& topics) {
    refuse(fail, "no support");
  }
  virtual void ClearRecord() { ignore(); }

  // Support and shortcuts
  virtual void OpenCustomerService(Action success, Action fail) { refuse(fail); }
  virtual bool HasCustomerService() { return lack(); }
  virtual bool IsSupportShortcut() { return lack(); }
  virtual void CreateShortcut(Action success, Action fail) { refuse(fail); }
  virtual bool IsSupportCommonUse() { return lack(); }
  virtual void AddCommonUse(Action success, Action fail) { refuse(fail); }

  // Payments and gifts. Their results go to SdkListener.
  virtual void Pay(int price, Text productId, Text productName, Text productDesc) { ignore(); }
  virtual void RestoreCompletedPayInfo(Action success, Failure fail) {
    ignore();
    engine::Call(fail, "no support in  current app channel");
  }
  virtual void RequestProductInfo(RequestProductInfoResult complete) {
    ignore();
    engine::Call(complete, false, std::vector<ProductInfo>());
  }
  virtual void RequestSubscribeStates(RequestSubscribeStatesResult complete, bool requestNew) {
    ignore();
    engine::Call(complete, false, std::vector<SubscribeState>());
  }
  virtual void Gift(Text giftCode) { ignore(); }
  virtual bool CanGift() { return lack(); }

  // Analytics. The facade sends everything to the last two.
  virtual void DotEvent(Text eventName, Text field, const KVValue& value, EventLevel level) { ignore(); }
  virtual void DoEventMultipleWithLevel(Text eventName, EventLevel level,
                                        const std::vector<KVValue>& keyValues) {
    ignore();
  }
  virtual void DoEventMultiple(Text eventName, const KVItems& items, EventLevel level) { ignore(); }
  virtual void SetUserProperty(const KVItems& items) { ignore(); }
  virtual void TrackUserProperty(const KVItems& items) { ignore(); }
  virtual void Track(Text eventName, const KVItems& items, EventLevel level) { ignore(); }

  // Sharing, clubs and rankings
  virtual void Share(const TextMap& dictionary, Answer<ShareAppSuccessResult> success,
                     std::function<void(int, Text)> fail) {
    ignore();
    engine::Call(fail, -1, "不支持分享");
  }
  virtual void ShareApp(Text title, Text imageUrl, Text imageUrlId, Action result) { ignore(); }
  virtual void SetShareStyle(Text title, Text imageUrl, Text imageUrlId) { ignore(); }
  virtual void ShareAppWithQuery(Text title, Text imageUrl, Text imageUrlId, Text query, Action success) {
    ignore();
  }
  virtual void ShareAppWithTask(Text title, Text imageUrl, Text imageUrlId, Text taskId, Text ext,
                                Action success) {
    ignore();
  }
  virtual std::shared_ptr<IWXGameClubBtn> CreateWXGameClubButton(int left, int top, int width, int height,
                                                                 Text imageUrl) {
    ignore();
    return std::make_shared<SimpleWXGameClubBtn>();
  }
  virtual void GetWxGameClubData(const std::vector<std::pair<int64_t, std::string>>& dataTypeList,
                                 Answer<std::vector<GameClubDataByType>> success, Failure fail) {
    refuse(fail, "no support");
  }
  virtual void UploadShareTask(Text taskId, Text fromUid, Text ext, Action success, Failure fail) {
    refuse(fail, "not support");
  }
  virtual void GetShareTaskDetail(Text taskId, Answer<std::vector<ShareTaskDetailInfo>> success,
                                  Failure fail) {
    refuse(fail, "not support");
  }
  virtual void GetRankData(const RankData& rankData, Answer<std::vector<RankResponseInfo>> success,
                           Failure fail) {
    refuse(fail, "no support");
  }
  virtual void UploadUserRankData(const UpScore& upScore, Action success, Failure fail) {
    refuse(fail, "no support");
  }

  // Mini-game hosts
  virtual void RequestRemoteConfig(Answer<std::string> complete) {
    ignore();
    engine::Call(complete, "");
  }
  virtual void PlayMiniGameBgm(Text url) { ignore(); }
  virtual void StopMiniGameBgm() { ignore(); }
  virtual void UmaTrackEvent(Text eventId, const TextMap& keyValues = {}) { ignore(); }

  // The network
  virtual void HttpPost(Text url, Text data, Answer<HttpPostSuccessResult> success, Failure fail,
                        const engine::Headers& header, int timeOut);
  virtual void HttpGet(Text url, Answer<HttpGetSuccessResult> success, Failure fail,
                       const engine::Headers& header, int timeOut);
  virtual int ShowToast(Text text, bool blocksRaycasts, float duration);
  virtual void CloudArchive_Initialize(Action success, Failure fail) {
    ignore();
    engine::Call(success);
  }
  virtual void CloudArchive_GetKeys(Answer<CloudArchiveGetKeysResult> success, Failure fail) {
    refuse(fail, "no support");
  }
  virtual void CloudArchive_GetData(Text key, Answer<CloudArchiveGetDateResult> success, Failure fail) {
    refuse(fail, "no support");
  }
  virtual void CloudArchive_SetData(Text key, int64_t version, Text content) { ignore(); }
  virtual void CloudArchive_UploadSync() { ignore(); }
  virtual bool IsSeaApp();
  virtual void GetNTP(Answer<int64_t> success, Failure fail);
  virtual void GetIp(Answer<std::string> success, Failure fail);
  virtual void GetArea(Answer<AreaData> success, Failure fail);

  // Promotion
  virtual bool HasMoreGame() { return lack(); }
  virtual void OpenMoreGame() { ignore(); }
  virtual void MPush_ReqItems(int64_t planId, int count, Answer<MPushReqItemsData> success, Failure fail) {
    refuse(fail, "no support");
  }
  virtual void MPush_ClickItem(const MPushContent& content, Action success, Failure fail) {
    refuse(fail, "no support");
  }
  virtual void QVRApi_User(Text route, Text body, Answer<QVRApiResponse> response, Failure fail) {
    refuse(fail, "no support");
  }
  virtual bool GetSpecialGameSwitch() { return lack(); }
  virtual bool IsEnterFromSidebar() { return lack(); }
  virtual bool IsSupportSidebar() { return lack(); }
  virtual void NavigateToSidebar(Action success, Failure fail) { refuse(fail, "not support"); }
  virtual bool CanShareVideoToRank() { return lack(); }
  virtual void ShareVideoToRank(Text title, Text desc, Text tag, const Texts& topics,
                                Answer<ShareAppSuccessResult> success, Failure fail, Action cancel) {
    refuse(fail, "not support");
  }
  virtual void RequestVideoLikeRank(Text tag, Answer<VideoRankRsp> success, Failure fail, int numOfTop,
                                    Text rankType, bool showToast) {
    refuse(fail, "not support");
  }
  virtual void RequestVideoTimeRank(Text tag, Answer<VideoRankRsp> success, Failure fail, int numOfTop,
                                    bool showToast) {
    refuse(fail, "not support");
  }
  virtual void NavigateToVideoView(Text videoId, Action success, Action fail, Action complete);
  virtual void SkipSubscribePage() { ignore(); }

  // The phone
  virtual Texts GetAAAndroidBundleFiles();
  virtual Texts GetAndroidAssetsFiles(Text dir);
  virtual void ShowPrivacy() { ignore(); }
  virtual bool IsEURegion() { return lack(); }
  virtual void GetGameJson(bool matchVersion, Answer<std::string> onDataReceived) { ignore(); }
  virtual bool IsSupportPrivacyBtn() { return lack(); }
  virtual void OpenWifiSettings() { ignore(); }
  virtual void OpenPhoneSettings() { ignore(); }
  virtual void PhoneVibrate(int type) { ignore(); }
  virtual void GetFeatureWhitelist(Answer<Texts> success, Action fail) { refuse(fail); }
  virtual void SetImRankData(const ImRankData& imRankData, std::function<void(bool, Text)> action) {
    ignore();
    engine::Call(action, false, "SetImRankData 空实现!");
  }
  virtual void ShowImRankList(const ImRankListInfo& imRankListInfo, std::function<void(bool, Text)> action) {
    ignore();
    engine::Call(action, false, "ShowImRankList 空实现!");
  }
  virtual void RequestAssetDelivery(Text packName, std::function<void(Text, Text)> action) {
    ignore();
    engine::Call(action, "", "");
  }
  virtual std::string GetAssetPath(Text packName) { return ""; }
  virtual void RemovePack(Text packName) { ignore(); }
  virtual void CancelPack(Text packName) { ignore(); }
  virtual DeviceInfo GetDeviceInfo() { return {deviceId()}; }
  virtual void GetSubsidyInfo(Answer<SubsidyInfoResult> success, Failure fail) {
    refuse(fail, "not support");
  }
  virtual engine::Box GetSafeArea();

 private:
  // Each logs under the name of the operation that calls it.
  static void note(const char* remark, const char* operation = __builtin_FUNCTION());
  static void ignore(const char* operation = __builtin_FUNCTION());
  static bool lack(const char* operation = __builtin_FUNCTION());
  static void refuse(const Action& fail, const char* operation = __builtin_FUNCTION());
  static void refuse(const Failure& fail, const char* reason, const char* operation = __builtin_FUNCTION());
  static std::string deviceId(const char* operation = __builtin_FUNCTION());

  Ref<Nimbra::NHttpClient> _httpClient;
};

}  // namespace Nimbra

#pragma GCC diagnostic pop

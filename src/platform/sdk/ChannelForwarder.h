// The part of the SDK facade that only passes calls on: each operation takes what BaseSdk's does.
#pragma once

#include "platform/sdk/BaseSdk.h"

// Makes one member template per operation, which hands its arguments unchanged to the member of
// the same name on the current channel. An argument the caller leaves out is absent from the pack,
// so a default declared in BaseSdk still applies. Argument types are checked only where an
// operation is called, so a mismatch shows up at the caller. A bare braced list can't be deduced
// here; callers have to name its type. The plain auto return type gives back a copy even where the
// channel returns a reference.
#define FORWARD(Operation)                                         \
  template <class... Arguments>                                    \
  auto Operation(Arguments&&... arguments) {                       \
    return _sdk->Operation(std::forward<Arguments>(arguments)...); \
  }

namespace Nimbra {

// Each call reads _sdk afresh, so once the placeholder is swapped for the real channel the next
// call reaches it and nothing needs rebinding. The pointer is used without a check, so code that
// replaces it must store a non-null adapter. Operations that do more than pass on, such as
// ShowVideo, TrackUserProperty and the CloudArchive group, are left out of the list and written by
// hand in NimbraSdk.cpp.
class ChannelForwarder {
 public:
  // clang-format off
  FORWARD(InitSdk) FORWARD(LoginGoogle) FORWARD(Login) FORWARD(IsClickTriggerVideo) FORWARD(ShowBanner)
  FORWARD(HideBanner) FORWARD(HideBigNative) FORWARD(ShowNativeAd) FORWARD(HideNative)
  FORWARD(ShowFloatIconAd) FORWARD(HideFloatIcon) FORWARD(ShowCustomAd) FORWARD(HideCustomAd)
  FORWARD(HideCustomAdPos) FORWARD(GetTemplateAdFlag) FORWARD(ShowTemplateAd) FORWARD(HideTemplateAd)
  FORWARD(GetNativeIconFlag) FORWARD(ShowNativeIcon) FORWARD(HideNativeIcon) FORWARD(GetBlockFlag)
  FORWARD(ShowBlock) FORWARD(HideBlock) FORWARD(GetNavigateBoxBannerFlag) FORWARD(ShowNavigateBoxBanner)
  FORWARD(HideNavigateBoxBanner) FORWARD(GetPatchAdFlag) FORWARD(ShowPatchAd) FORWARD(HidePatchAd)
  FORWARD(SetADLoadingState) FORWARD(IsSupportExitRetention) FORWARD(PopUpExitRetention) FORWARD(HasExit)
  FORWARD(Exit) FORWARD(GetChannelName) FORWARD(HasGameCounsel) FORWARD(OpenReview) FORWARD(OpenNativeReview)
  FORWARD(OpenStore) FORWARD(GetNetWorkCountryIso) FORWARD(GetDeviceType) FORWARD(GetNetworkType)
  FORWARD(GetSDKUserID) FORWARD(GetSdkUID) FORWARD(GetDeviceUniqueID) FORWARD(GetMiniGameScreenSize)
  FORWARD(CanRecord) FORWARD(StartRecord) FORWARD(StopRecord) FORWARD(GetRecordDuration)
  FORWARD(CanShareRecord) FORWARD(ShareRecord) FORWARD(ClearRecord) FORWARD(OpenCustomerService)
  FORWARD(HasCustomerService) FORWARD(IsSupportShortcut) FORWARD(CreateShortcut) FORWARD(IsSupportCommonUse)
  FORWARD(AddCommonUse) FORWARD(Pay) FORWARD(RestoreCompletedPayInfo) FORWARD(RequestProductInfo)
  FORWARD(RequestSubscribeStates) FORWARD(Gift) FORWARD(CanGift) FORWARD(SetShareStyle)
  FORWARD(ShareAppWithQuery) FORWARD(ShareAppWithTask) FORWARD(CreateWXGameClubButton)
  FORWARD(GetWxGameClubData) FORWARD(UploadShareTask) FORWARD(GetShareTaskDetail) FORWARD(GetRankData)
  FORWARD(UploadUserRankData) FORWARD(PlayMiniGameBgm) FORWARD(StopMiniGameBgm) FORWARD(UmaTrackEvent)
  FORWARD(HttpPost) FORWARD(HttpGet) FORWARD(ShowToast) FORWARD(IsSeaApp) FORWARD(GetNTP) FORWARD(GetIp)
  FORWARD(GetArea) FORWARD(HasMoreGame) FORWARD(OpenMoreGame) FORWARD(MPush_ReqItems) FORWARD(MPush_ClickItem)
  FORWARD(QVRApi_User) FORWARD(GetSpecialGameSwitch) FORWARD(IsEnterFromSidebar) FORWARD(IsSupportSidebar)
  FORWARD(NavigateToSidebar) FORWARD(CanShareVideoToRank) FORWARD(ShareVideoToRank)
  FORWARD(RequestVideoLikeRank) FORWARD(RequestVideoTimeRank) FORWARD(NavigateToVideoView)
  FORWARD(SkipSubscribePage) FORWARD(GetAAAndroidBundleFiles) FORWARD(GetAndroidAssetsFiles)
  FORWARD(ShowPrivacy) FORWARD(IsEURegion) FORWARD(GetGameJson) FORWARD(IsSupportPrivacyBtn)
  FORWARD(OpenWifiSettings) FORWARD(OpenPhoneSettings) FORWARD(PhoneVibrate) FORWARD(GetFeatureWhitelist)
  FORWARD(SetImRankData) FORWARD(ShowImRankList) FORWARD(RequestAssetDelivery) FORWARD(GetAssetPath)
  FORWARD(RemovePack) FORWARD(CancelPack) FORWARD(GetDeviceInfo) FORWARD(GetSubsidyInfo) FORWARD(GetSafeArea)
     // clang-format on

     protected :
     // Never empty: until a channel is built it is a NoChannelSdk.
     std::shared_ptr<BaseSdk> _sdk;
};

}  // namespace Nimbra

#undef FORWARD

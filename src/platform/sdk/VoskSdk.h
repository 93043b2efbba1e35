// The default channel: the contract, carried out by the device's OutsideSdk.
#pragma once

#include "platform/sdk/BaseSdk.h"
#include "platform/sdk/OutsideSdk.h"

namespace Nimbra {

// Declares one channel's version of BaseSdk: login, ads, payment, gift codes, tracking and exit
// override the base's virtual methods, so a caller that holds a BaseSdk reaches them without
// naming this class. The private methods have the shape of replies to a login, a payment and a
// gift, and the login's two continuations are kept as members between calls.
class VoskSdk : public BaseSdk {
 public:
  void OnCreate() override;
  void InitSdk(Action success, Action fail) override;
  // Succeeds at once, whatever the channel answers later.
  void Login(Action success, Action fail) override;

  void ShowVideo(Text sceneName, Action success, Action fail) override;
  bool HasVideo() override;
  bool HasInters() override;
  void ShowInters(Text scene, Action onClose) override;
  void ShowBanner(BannerType bannerType) override;
  void HideBanner() override;
  bool HasBigNative() override;
  void HideBigNative() override;
  void ShowBigNative(Text scene) override;
  void ShowFloatIconAd(float posX, float posY) override;
  void HideFloatIcon() override;

  bool IsSupportExitRetention() override;
  void PopUpExitRetention() override;
  bool HasExit() override;
  void Exit() override;
  ChannelName GetChannelName() override;
  bool HasGameCounsel() override;

  // Takes no success or fail action, unlike ShowVideo, so the caller learns nothing of the outcome
  // from the call itself.
  void Pay(int price, Text productId, Text productName, Text productDesc) override;
  void Gift(Text giftCode) override;
  bool CanGift() override;

  void TrackUserProperty(const KVItems& items) override;
  void Track(Text eventName, const KVItems& items, EventLevel level) override;

  bool HasMoreGame() override;
  void OpenMoreGame() override;
  bool GetSpecialGameSwitch() override;

 private:
  void OnLoginResult(bool result);
  void OnLoginOut();
  void OnPayCallback(int code, Text productId, Text orderId);
  void OnGiftCallBack(int propNumber, Text propType, Text msg);

  // One pair for the object, not one for each Login call.
  ActionHandler<> _loginSuccess, _loginFail;
};

}  // namespace Nimbra

// What VoskSdk needs of the device it runs on: the channel's own SDK and the bridge to the Android activity.
// A port installs its implementation before the game starts. This base is a device that has neither.
#pragma once

#include <memory>

#include "platform/sdk/SdkRecords.h"

namespace Nimbra {

class OutsideSdk {
 public:
  enum class Advert { Video, Interstitial, Banner, BigNative, FloatIcon };

  struct AdvertRequest {
    Advert kind;
    Action shown, showFailed, clicked, closed;
    Action rewarded, rewardFailed;  // of a video
    std::string position;           // of a banner
    float x = 0, y = 0;             // of a floating icon
  };

  struct Notices {
    std::function<void(bool succeeded)> initialised, loggedIn;
    Action accountSwitched, loggedOut;
    // Code 1 is a failure.
    std::function<void(int code, Text productId, Text orderId)> paid;
    std::function<void(int propNumber, Text propType, Text msg)> giftRedeemed;
  };

  struct PayParameters {
    std::string productId, productName, productDescription;
    int price = 0;
  };

  // The channel insists on a role. The game has none, so it is always this one.
  struct RoleData {
    std::string roleId;
    int dataType = 2, serverId = 12345, money = 100, gender = 1;
    int64_t createdTime = 0, levelUpTime = 0;
    std::string roleName = "角色名称", roleLevel = "1", serverName = "1大区", vip = "1";
    std::string professionId = "123", professionName = "圣骑士", power = "123456789";
    std::string partyId = "123", partyName = "宇宙无敌超级厉害帮";
  };

  static OutsideSdk& Current() { return *installed(); }
  static void Install(std::unique_ptr<OutsideSdk> sdk) { installed() = std::move(sdk); }

  virtual ~OutsideSdk() = default;

  Notices Listeners;

  virtual void Login() {}
  virtual void SubmitRole(const RoleData&) {}

  virtual bool IsReady(Advert) { return false; }
  virtual void Show(AdvertRequest request) { engine::Call(request.showFailed); }
  virtual void Hide(Advert) {}

  virtual void Pay(const PayParameters& parameters) {
    engine::Call(Listeners.paid, 1, parameters.productId, "");
  }
  virtual void AcknowledgeDelivery(Text /*orderId*/) {}
  virtual void RedeemGift(Text /*code*/) { engine::Call(Listeners.giftRedeemed, 0, "", "unknown code"); }

  virtual bool HasExitDialog() { return false; }
  virtual void ShowExitDialog() {}
  virtual void OpenMoreGames() {}
  virtual ChannelName SubChannel() { return ChannelName::Vosk; }
  virtual bool CustomSwitch() { return false; }
  virtual void SetUserProperties(Text /*json*/) {}

  virtual DeviceType Device() { return DeviceType::UnKnown; }
  virtual std::string DeviceId() { return ""; }
  virtual void CallActivity(Text /*method*/, Text /*argument*/) {}
  virtual Texts ListAssets(Text /*folder*/) { return {}; }

 private:
  static std::unique_ptr<OutsideSdk>& installed() {
    static auto sdk = std::make_unique<OutsideSdk>();
    return sdk;
  }
};

// A random identifier in groups of 8-4-4-4-12 digits. It does not draw on the game's random numbers.
std::string NewGuid();

}  // namespace Nimbra

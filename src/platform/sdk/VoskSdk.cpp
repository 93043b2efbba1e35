/*
 * Joins the channel contract to OutsideSdk, the device's own SDK. OnCreate hooks up the notices
 * and must run before logins or payments are reported. Requests go out through outside(), and
 * answers return either through the actions in an advert request or through the notices. Advert
 * events also reach the shared handlers of NimbraADListener, while payments and gifts go to
 * SdkListener, which must be set before the first of them arrives.
 */
#include "platform/sdk/VoskSdk.h"

#include <nlohmann/json.hpp>

#include "core/NJson.h"
#include "engine/Application.h"
#include "engine/base/Log.h"
#include "platform/sdk/NimbraSdk.h"
#include "platform/sdk/ResultReceivers.h"

namespace Nimbra {
namespace {

using Advert = OutsideSdk::Advert;
using engine::Call;
using engine::Log;

constexpr int kPaymentFailed = 1;

OutsideSdk& outside() { return OutsideSdk::Current(); }

template <class... Values>
void trace(fmt::format_string<const Values&...> pattern, const Values&... values) {
  // The flag is tested here as well so that no text is formatted when nobody would read it.
  if (NimbraSdk::LOG_MODE) NimbraSdk::Log(fmt::format(pattern, values...));
}

// Hands the flag back, so a query can log and return its answer in one expression.
bool traced(fmt::format_string<const bool&> pattern, bool flag) {
  trace<bool>(pattern, flag);
  return flag;
}

// The channel's notices are logged in Chinese and again in English.
void logTwice(void (*write)(std::string_view), const char* chinese, const char* english) {
  write(chinese);
  write(english);
}

// The handlers are held by reference and must outlive the advert, which those of NimbraADListener
// do. The reward actions stay empty; ShowVideo fills them in.
OutsideSdk::AdvertRequest reportingTo(ADResultHandler& handler, Advert kind) {
  return {.kind = kind,
          .shown = [&handler] { handler.InvokeOnShowSuccess(); },
          .showFailed = [&handler] { handler.InvokeOnShowFail(); },
          .clicked = [&handler] { handler.InvokeOnAdClicked(); },
          .closed = [&handler] { handler.InvokeOnAdClosed(); }};
}

// Keeps its own copies of the two actions and runs them in the order given.
Action both(Action first, Action second) {
  return [first, second] {
    Call(first);
    Call(second);
  };
}

}  // namespace

void VoskSdk::OnCreate() {
  Log::Debug("[VoskSdk] OnCreate...");
  // The notices belong to the OutsideSdk installed at this moment. One installed later would start
  // without them. They also hold this object, which must live as long as they may be raised.
  OutsideSdk::Notices& notices = outside().Listeners;
  notices.initialised = [](bool succeeded) {
    succeeded
        ? logTwice(Log::Debug, "初始化成功，登录游戏", "SDK Initialization succeeded. Login to the game")
        : logTwice(Log::Error, "SDK初始化失败！", "SDK initialization failed!");
  };
  notices.loggedIn = [this](bool succeeded) {
    succeeded ? logTwice(Log::Debug, "登录成功,进入游戏...", "Login successful, enter the game...")
              : logTwice(Log::Error, "登录失败！", "Login failed!");
    OnLoginResult(succeeded);
  };
  notices.accountSwitched = [this] {
    logTwice(Log::Error, "切换账号成功！", "Account switching succeeded");
    // A switched account counts as a fresh login, so the role is submitted again.
    OnLoginResult(true);
  };
  notices.loggedOut = [this] {
    logTwice(Log::Error, "登出账号成功！", "Account logout succeeded");
    OnLoginOut();
  };
  notices.paid = std::bind_front(&VoskSdk::OnPayCallback, this);
  notices.giftRedeemed = std::bind_front(&VoskSdk::OnGiftCallBack, this);
  Log::Debug("[VoskSdk] OnCreate Done!");
}

// Does not wait for the channel: its own initialised notice is only logged.
void VoskSdk::InitSdk(Action success, Action) {
  trace("[VoskSdk] InitSdk 成功");
  Call(success);
}

void VoskSdk::Login(Action success, Action fail) {
  trace("[VoskSdk] Login...");
  // Both actions are stored before the channel is asked, because it may answer inside the call.
  // The login then counts as successful without waiting, and a later success notice, coming after
  // the actions were cleared, serves to submit the role again.
  _loginSuccess.Complete = std::move(success);
  _loginFail.Complete = std::move(fail);
  outside().Login();
  OnLoginResult(true);
}

void VoskSdk::OnLoginResult(bool result) {
  (result ? _loginSuccess : _loginFail).Invoke(true);
  if (result) outside().SubmitRole({.roleId = outside().DeviceId()});
  // One answer uses up the pair. Without this a later notice, such as a switched account, would
  // run the actions of an old login again.
  _loginSuccess.Clear();
  _loginFail.Clear();
}

void VoskSdk::OnLoginOut() {
  trace("[VoskSdk] OnLoginOut");
  // On other sub-channels a logout is only logged and the game goes on.
  if (auto name = GetChannelName(); name != ChannelName::_4399_AD && name != ChannelName::_4399) return;
  trace("[VoskSdk] _4399,_4399_AD 特殊处理，登出时杀掉游戏进程");
  if (IsSupportExitRetention()) Exit();
  engine::Application::Quit();
}

void VoskSdk::ShowVideo(Text sceneName, Action success, Action fail) {
  trace("[VoskSdk] ShowVideo sceneName：{}", sceneName);
  auto request = reportingTo(NimbraADListener::Get().VideoHandler, Advert::Video);
  request.rewarded = std::move(success);
  // Copied, not moved, because showFailed needs it too. On a device without adverts, showFailed
  // comes at once: VideoHandler raises OnShowFail, then fail runs. Should a channel report both
  // failures, fail is called twice, and the facade counts the first.
  request.rewardFailed = fail;
  // A video that never appears must still end, or its caller would wait for ever.
  request.showFailed = both(request.showFailed, fail);
  outside().Show(std::move(request));
}

bool VoskSdk::HasVideo() { return traced("[VoskSdk] HasVideo flag：{0}", outside().IsReady(Advert::Video)); }

bool VoskSdk::HasInters() {
  return traced("[VoskSdk] HasInters flag:{0}", outside().IsReady(Advert::Interstitial));
}

void VoskSdk::ShowInters(Text scene, Action onClose) {
  trace("[VoskSdk] ShowInters scene:{}", scene);
  auto request = reportingTo(NimbraADListener::Get().InterHandler, Advert::Interstitial);
  // Listeners of InterHandler hear of the close before onClose runs.
  request.closed = both(request.closed, std::move(onClose));
  outside().Show(std::move(request));
}

void VoskSdk::ShowBanner(BannerType bannerType) {
  trace("[VoskSdk] ShowBanner arg：{0}", engine::EnumName(bannerType));
  auto request = reportingTo(NimbraADListener::Get().BannerHandler, Advert::Banner);
  request.position = std::to_string(static_cast<int>(bannerType));
  outside().Show(std::move(request));
}

void VoskSdk::HideBanner() {
  trace("[VoskSdk] HideBanner");
  outside().Hide(Advert::Banner);
}

bool VoskSdk::HasBigNative() {
  return traced("[VoskSdk] HasBigNative flag:{0}", outside().IsReady(Advert::BigNative));
}

void VoskSdk::HideBigNative() {
  trace("[VoskSdk] HideBigNative");
  outside().Hide(Advert::BigNative);
}

void VoskSdk::ShowBigNative(Text scene) {
  trace("[VoskSdk] ShowBigNative scene:{}", scene);
  outside().Show(reportingTo(NimbraADListener::Get().BigNativeHandler, Advert::BigNative));
}

void VoskSdk::ShowFloatIconAd(float posX, float posY) {
  trace("[VoskSdk] ShowFloatIconAd posX：{0} posY:{1}", posX, posY);
  auto request = reportingTo(NimbraADListener::Get().FloatIconHandler, Advert::FloatIcon);
  request.x = posX;
  request.y = posY;
  outside().Show(std::move(request));
}

void VoskSdk::HideFloatIcon() {
  trace("[VoskSdk] HideFloatIcon");
  outside().Hide(Advert::FloatIcon);
}

bool VoskSdk::IsSupportExitRetention() {
  return traced("[VoskSdk] isSupportExit flag:{0}", outside().HasExitDialog());
}

void VoskSdk::PopUpExitRetention() {
  trace("[VoskSdk] PopUpExitRetention");
  outside().ShowExitDialog();
}

// Does not depend on the device, unlike IsSupportExitRetention, which asks whether there is a
// dialog.
bool VoskSdk::HasExit() {
  trace("[VoskSdk] HasExit 返回true");
  return true;
}

// Shows the channel's dialog, as PopUpExitRetention does, and does not itself end the game.
// OnLoginOut therefore calls Quit separately.
void VoskSdk::Exit() {
  trace("[VoskSdk] Exit");
  outside().ShowExitDialog();
}

ChannelName VoskSdk::GetChannelName() {
  ChannelName name = outside().SubChannel();
  trace("[VoskSdk] GetChannelName result:{0}", engine::EnumName(name));
  return name;
}

// True for each sub-channel except the two named here.
bool VoskSdk::HasGameCounsel() {
  ChannelName name = GetChannelName();
  return name != ChannelName::HuaWei_Sea && name != ChannelName::Honor_Sea;
}

void VoskSdk::Pay(int price, Text productId, Text productName, Text productDesc) {
  trace("[VoskSdk] Pay price:{0} productId:{1} productName:{2} productDesc:{3}", price, productId,
        productName, productDesc);
  // Nothing is returned here; the outcome comes later, or even inside this call, through
  // OnPayCallback.
  outside().Pay({productId, productName, productDesc, price});
}

// An order is acknowledged only once its goods have been granted.
void VoskSdk::OnPayCallback(int code, Text productId, Text orderId) {
  // Any code but 1 counts as paid, so 0 and 2 both reach the shop. If the shop is not there yet or
  // grants nothing, the answer is false and the order stays unacknowledged.
  if (SdkListener->InvokeOnPayResult(code != kPaymentFailed, productId, orderId, "", "")) {
    outside().AcknowledgeDelivery(orderId);
  }
}

void VoskSdk::Gift(Text giftCode) {
  trace("[VoskSdk] Gift giftCode:{} ", giftCode);
  outside().RedeemGift(giftCode);
}

bool VoskSdk::CanGift() {
  trace("[VoskSdk] CanGift result:true ");
  return true;
}

void VoskSdk::OnGiftCallBack(int propNumber, Text propType, Text msg) {
  trace("[VoskSdk] OnGiftCallBack propNumber:{0} propType:{1}  msg:{2}", propNumber, propType, msg);
  // Only the exact text "success" counts. The base device answers "unknown code", which is
  // reported as a failure with a count of 0.
  SdkListener->InvokeOnGiftResult(msg == "success", propNumber, propType);
}

void VoskSdk::TrackUserProperty(const KVItems& items) {
  std::string json = KVItemsExtension::ToText(items);
  trace("[VoskSdk] TrackUserProperty items:{}", json);
  outside().SetUserProperties(json);
}

void VoskSdk::Track(Text eventName, const KVItems& items, EventLevel level) {
  Json data = KVItemsExtension::ToTrackDictionaryData(items);
  trace("[VoskSdk] Track eventName：{0} items:{1} level:{2}", eventName, NJson::ToJson(data),
        static_cast<int>(level));
  // Events reach the Android activity by method name, not through a call of their own in
  // OutsideSdk. The name and the three keys are a contract with that side, so change them
  // together.
  outside().CallActivity("ReportEvent",
                         NJson::ToJson({{"eventName", eventName}, {"data", data}, {"level", level}}));
}

bool VoskSdk::HasMoreGame() {
  // Decided by the sub-channel alone; the device is not asked whether it has such a page.
  return traced("[VoskSdk] HasMoreGame flag:{0} ", GetChannelName() == ChannelName::Oppo);
}

void VoskSdk::OpenMoreGame() {
  trace("[VoskSdk] OpenMoreGame");
  outside().OpenMoreGames();
}

bool VoskSdk::GetSpecialGameSwitch() {
  return traced("[VoskSdk] GetSpecialGameSwitch result：{0}", outside().CustomSwitch());
}

}  // namespace Nimbra

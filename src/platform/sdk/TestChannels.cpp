/*
 * Answers channel requests on the spot, with no platform to wait for. NimbraTestSdk plays a
 * channel where adverts, sharing and purchases work, and sends each payment through SdkListener as
 * a real channel would. DemoSdk covers just start and login. Both take their Google account from
 * the testAccount settings.
 */
#include "platform/sdk/TestChannels.h"

#include "engine/base/Log.h"
#include "engine/storage/Settings.h"
#include "platform/sdk/NimbraSdk.h"
#include "platform/sdk/OutsideSdk.h"
#include "platform/sdk/ResultReceivers.h"

namespace Nimbra {
namespace {

using engine::Call;
using engine::Log;

// The success action runs before the request returns, so callers must have their state ready
// before they ask.
void succeed(const char* line, const Action& success) {
  Log::Debug(line);
  Call(success);
}

void answerWithTestAccount(const std::function<void(Text, Text)>& success) {
  Call(success, engine::Settings::Text("testAccount/userId"), engine::Settings::Text("testAccount/token"));
}

// Goes through the facade's log, so these lines appear only in LOG_MODE, unlike those of
// NimbraTestSdk.
void demoLog(const std::string& line) { NimbraSdk::Log("[DEMO_SDK] " + line); }

}  // namespace

void NimbraTestSdk::OnCreate() {
  Log::Debug("[NimbraTestSdk] OnCreate...");
  Log::Debug("[NimbraTestSdk] OnCreate Done!");
}

void NimbraTestSdk::InitSdk(Action success, Action) { succeed("[NimbraTestSdk] InitSdk 成功！", success); }

void NimbraTestSdk::LoginGoogle(std::function<void(Text, Text)> success, Action) {
  Log::Debug("[NimbraTestSdk] Login 成功！");
  answerWithTestAccount(success);
}

void NimbraTestSdk::ShowVideo(Text, Action success, Action) {
  succeed("[NimbraTestSdk] ShowVideo 成功！", success);
}

bool NimbraTestSdk::HasVideo() {
  Log::Debug("[NimbraTestSdk] HasVideo 返回true");
  return true;
}

bool NimbraTestSdk::CanShareRecord() {
  Log::Debug("[NimbraTestSdk] CanShareRecord 返回true");
  return true;
}

void NimbraTestSdk::ShareRecord(Action success, Failure, Action, Text, const Texts&) {
  succeed("[NimbraTestSdk] ShareRecord 分享成功!", success);
}

void NimbraTestSdk::Pay(int price, Text productId, Text productName, Text productDesc) {
  Log::Debug(fmt::format(
      "[NimbraTestSdk] Pay price:{0} productId:{1} productName:{2} productDesc:{3} 触发支付成功！", price,
      productId, productName, productDesc));
  // SdkListener must be set by now. A new identifier stands in for the store's order number, so
  // two purchases of one product still differ. The returned grant is dropped, as there is no store
  // to acknowledge.
  SdkListener->InvokeOnPayResult(true, productId, NewGuid(), "", "");
}

void NimbraTestSdk::ShareApp(Text, Text, Text, Action result) {
  succeed("[NimbraTestSdk] ShareApp 分享成功!", result);
}

void DemoSdk::InitSdk(Action success, Action) {
  demoLog("InitSdk 直接成功");
  Call(success);
}

void DemoSdk::LoginGoogle(std::function<void(Text, Text)> success, Action fail) {
  // Login reports success and the account is read only then.
  Login([success] { answerWithTestAccount(success); }, std::move(fail));
}

void DemoSdk::Login(Action success, Action) {
  demoLog("Login 直接成功");
  Call(success);
}

}  // namespace Nimbra

/*
 * Passes the game's requests for adverts, analytics, archive, purchases and sharing on to
 * NimbraSdk. OnCreated starts the SDK and settles config.EnableIOSIAP, by a web request on iOS and
 * directly elsewhere. OnUpdate and SetCurrentScene report events of their own through the same
 * ReportEvent that the game calls. Results come back through the callbacks that callers hand in.
 */
#include "platform/AdManager.h"

#include <nlohmann/json.hpp>

#include "core/NJson.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/net/WebRequest.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "platform/sdk/NimbraSdk.h"

namespace KestruneTools {
namespace {

using engine::Log;
using Nimbra::EventLevel;
using Nimbra::NimbraSdk;

NimbraSdk& sdk() { return *NimbraSdk::Instance(); }

// True for WeChat_NSDK alone; the channels WeChat and WeChat_OKV do not count.
bool isWeChat() { return AppConfig::CHANNEL() == AppChannel::WeChat_NSDK; }

}  // namespace

void AdManager::OnCreated() {
  ManagedSingleton::OnCreated();
  auto logIn = [] {
    Log::Debug("初始化成功");
    sdk().Login([] { Log::Debug("登录成功"); }, nullptr);
  };
  sdk().InitSdk(logIn, nullptr);
  // Asked as soon as InitSdk returns, without waiting for the login. On iOS EnableIOSIAP stays
  // false until the answer arrives, so code that reads it early sees purchases switched off.
  if (sdk().GetDeviceType() == Nimbra::DeviceType::Ios) {
    StartRoutine(requestConfig());
  } else {
    config.EnableIOSIAP = true;
  }
}

engine::Routine AdManager::requestConfig() {
  engine::WebRequest request(
      {.url = engine::Settings::Text("addresses/remoteConfig") + "/Games/vekt/wx/GameConfig", .timeOut = 5});
  co_await request.Done();
  Json answer = NJsonObject::FromJson(request.Body);
  // A failed request, a missing field or a value that is not a boolean, such as 1 or "true",
  // leaves EnableIOSIAP at its default of false.
  if (!request.Error.empty() || !answer["EnableIOSIAP"].is_boolean()) co_return;
  config.EnableIOSIAP = answer["EnableIOSIAP"];
  Log::Debug(fmt::format("EnableIOSIap: {0}", config.EnableIOSIAP));
}

void AdManager::OnUpdate() {
  // firstTouch is a latch that is never cleared here, so the event goes out once in the manager's
  // life, however many touches follow.
  if (firstTouch || engine::Input::TouchCount() == 0) return;
  firstTouch = true;
  ReportEvent("player_first_touch", "act", 1);
}

void AdManager::SetCurrentScene(SceneName scene) {
  // Showing the same scene again reports nothing. As currentScene starts at none, a first call
  // with none is silent too.
  if (scene == currentScene) return;
  ReportEvent("panle", "scene", engine::EnumName(scene));
  currentScene = scene;
}

void AdManager::ShowVideo(Action onComplete, Action onFail) {
  Log::Debug("广告 展示视频");
  // Readiness is asked at the moment of showing. A caller that waits for one of the actions should
  // ask HasVideo first, or it may wait for ever.
  if (HasVideo()) sdk().ShowVideo("", std::move(onComplete), std::move(onFail));
}

bool AdManager::HasVideo() const { return sdk().GetVideoFlag(); }

void AdManager::ShowInter() {
  Log::Debug("广告 展示插屏");
  if (HasInter()) sdk().ShowInters("unknown", nullptr);
}

bool AdManager::HasInter() const { return sdk().GetIntersFlag(); }

void AdManager::ShowBanner(bool isShow) {
  Log::Debug(fmt::format("广告 展示Banner:{0}", isShow ? "True" : "False"));
  if (isShow) {
    sdk().ShowBanner(Nimbra::BannerType::Bottom);
  } else {
    sdk().HideBanner();
  }
}

bool AdManager::HasMoreGame() const { return sdk().HasMoreGame(); }

void AdManager::OpenMoreGame() {
  if (!HasMoreGame()) return;
  Log::Debug("打开更多精彩");
  sdk().OpenMoreGame();
}

void AdManager::ShowGameClubBtn(bool isShow) {
  // Made at the first call, even one that hides, because both branches below use the button. Later
  // calls reuse it. On a channel other than WeChat_NSDK the button is hidden whatever isShow says.
  if (!gameClubBtn) gameClubBtn = sdk().CreateWXGameClubButton(13, 150, 32, 32, "images/game_club_btn.png");
  if (isShow && isWeChat()) {
    Log::Debug("展示游戏圈按钮");
    gameClubBtn->Show();
  } else {
    Log::Debug("隐藏游戏圈按钮");
    gameClubBtn->Hide();
  }
}

// Shared by the three single-field overloads, so that each value reaches DotEvent in its own type.
// Only the log line depends on the channel; the event is sent on every one.
void AdManager::report(const std::string& eventName, const std::string& field, const auto& value) {
  if (isWeChat())
    Log::Debug(fmt::format("事件上报 eventName: {0} field: {1} value: {2}", eventName, field, value));
  sdk().DotEvent(eventName, field, value, EventLevel::Level_0);
}

void AdManager::ReportEvent(const std::string& eventName, const std::string& field, int value) {
  report(eventName, field, value);
}

void AdManager::ReportEvent(const std::string& eventName, const std::string& field, float value) {
  report(eventName, field, value);
}

void AdManager::ReportEvent(const std::string& eventName, const std::string& field,
                            const std::string& value) {
  report(eventName, field, value);
}

void AdManager::ReportEvent(const std::string& eventName, const KVItems& items) {
  if (isWeChat())
    Log::Debug("事件上报 eventName: " + eventName + " items: " + Nimbra::KVItemsExtension::ToText(items));
  sdk().DoEventMultiple(eventName, items, EventLevel::Level_0);
}

// Hands the entry to the SDK without asking for an upload; UploadCloudArchieve does that
// separately.
void AdManager::SetCloudArchieve(const std::string& key, int64_t version, const std::string& content) {
  sdk().CloudArchive_SetData(key, version, content);
}

// What goes up is on the disk first.
void AdManager::UploadCloudArchieve() {
  engine::Files::WaitForWrites();
  sdk().CloudArchive_UploadSync();
}

void AdManager::LoadCloudArchieve(const std::string& key, Nimbra::Answer<CloudArchiveGetDateResult> success,
                                  Nimbra::Failure fail) {
  sdk().CloudArchive_GetData(key, std::move(success), std::move(fail));
}

// Only the product id varies between purchases; the other three arguments are fixed.
void AdManager::RequestIAP(const std::string& productId) { sdk().Pay(1, productId, "luxury", "expensive"); }

void AdManager::ShareApp(const std::string& title, const std::string& uri, Action success) {
  // The lambda keeps its own copy of `success`, so sharing may finish after this call has
  // returned.
  sdk().ShareApp(title, uri, [success] {
    Log::Debug("分享游戏成功");
    engine::Call(success);
  });
}

// Whole seconds, so two calls within one second give the same number. AdManagerArchiveSide uses it
// as the version of an archive.
int64_t AdManager::GetTimeStamp() { return engine::Clock::UtcNow().UnixSeconds(); }

}  // namespace KestruneTools

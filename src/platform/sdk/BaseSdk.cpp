#include "platform/sdk/BaseSdk.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "core/NJson.h"
#include "engine/Application.h"
#include "engine/render/Camera.h"
#include "engine/storage/Settings.h"
#include "platform/net/HttpApi.h"
#include "platform/sdk/NimbraSdk.h"
#include "platform/sdk/OutsideSdk.h"
#include "platform/sdk/ToastGUI.h"

namespace Nimbra {
namespace {

using engine::Call;

constexpr char kLoopback[] = "127.0.0.1";

}  // namespace

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AreaData, country, short_name, province, city, area, isp, net,
                                                ip, code, desc)

void BaseSdk::note(const char* remark, const char* operation) {
  NimbraSdk::Log(fmt::format("[BaseSdk] {}{}", operation, remark));
}

void BaseSdk::ignore(const char* operation) { note("  空实现！", operation); }

bool BaseSdk::lack(const char* operation) {
  note(" 不支持！返回false", operation);
  return false;
}

void BaseSdk::refuse(const Action& fail, const char* operation) {
  ignore(operation);
  Call(fail);
}

void BaseSdk::refuse(const Failure& fail, const char* reason, const char* operation) {
  ignore(operation);
  Call(fail, reason);
}

std::string BaseSdk::deviceId(const char* operation) {
  note("", operation);
  return OutsideSdk::Current().DeviceId();
}

NHttpClient& BaseSdk::NHttpClient() {
  if (!_httpClient) _httpClient = Nimbra::NHttpClient::CreateInstance();
  return *_httpClient;
}

void BaseSdk::ShowVideo(Text sceneName, Action, Action fail) {
  NimbraSdk::Log("[BaseSdk] ShowVideo 空实现！sceneName：" + sceneName + " 触发失败回调");
  Call(fail);
}

void BaseSdk::ShowInterstitial(Text, Action onShow, Action onClose) {
  ignore();
  Call(onShow);
  Call(onClose);
}

void BaseSdk::NavigateToVideoView(Text, Action, Action fail, Action complete) {
  refuse(fail);
  Call(complete);
}

void BaseSdk::Exit() {
  note("");
  engine::Application::Quit();
}

std::string BaseSdk::GetNetWorkCountryIso() {
  ignore();
  return "unknown";
}

DeviceType BaseSdk::GetDeviceType() {
  note("");
  return OutsideSdk::Current().Device();
}

NetworkType BaseSdk::GetNetworkType() {
  if (!engine::Settings::Flag("network")) return NetworkType::NO;
  note("");
  return NetworkType::UnKnown;
}

Vec2 BaseSdk::GetMiniGameScreenSize() {
  note("");
  return engine::kScreenSize;
}

engine::Box BaseSdk::GetSafeArea() {
  note("");
  return {{0, 0}, engine::kScreenSize};
}

int BaseSdk::ShowToast(Text text, bool, float duration) {
  note("");
  return ToastGUI::Instance()->ShowToast(text, duration);
}

Texts BaseSdk::GetAndroidAssetsFiles(Text dir) { return OutsideSdk::Current().ListAssets(dir); }

Texts BaseSdk::GetAAAndroidBundleFiles() {
  Texts bundles;
  for (Text entry : GetAndroidAssetsFiles("aa/Android")) {
    std::string name = std::filesystem::path(entry).filename();
    if (name.ends_with(".bundle") && std::ranges::count(bundles, name) == 0) bundles.push_back(name);
  }
  return bundles;
}

void BaseSdk::HttpPost(Text url, Text data, Answer<HttpPostSuccessResult> success, Failure fail,
                       const engine::Headers& header, int timeOut) {
  note("");
  NHttpClient().Post(url, data, std::move(success), std::move(fail), header, timeOut);
}

void BaseSdk::HttpGet(Text url, Answer<HttpGetSuccessResult> success, Failure fail,
                      const engine::Headers& header, int timeOut) {
  note("");
  NHttpClient().Get(url, std::move(success), std::move(fail), header, timeOut);
}

bool BaseSdk::IsSeaApp() {
  bool isSea = CommonTool::IsSeaApp();
  NimbraSdk::Log(fmt::format("[BaseSdk] IsSeaApp flag = {0}", isSea));
  return isSea;
}

void BaseSdk::GetNTP(Answer<int64_t> success, Failure fail) {
  NimbraSdk::Log("[BaseSdk] GetNTP");
  HttpApi::GetNTP(std::move(success), std::move(fail));
}

void BaseSdk::GetIp(Answer<std::string> success, Failure fail) {
  NimbraSdk::Log("[BaseSdk] GetIp");
  HttpApi::GetIp([success](Text ip) { Call(success, ip.empty() ? kLoopback : ip); }, std::move(fail));
}

void BaseSdk::GetArea(Answer<AreaData> success, Failure fail) {
  NimbraSdk::Log("[BaseSdk] GetArea");
  if (IsSeaApp())
    return Call(success, AreaData{.country = "海外", .ip = kLoopback, .code = 200, .desc = "success"});

  auto read = [success, fail](const HttpGetSuccessResult& result) {
    auto area = NJson::FromJson<AreaData>(result.Data);
    area ? Call(success, *area) : Call(fail, NJson::kMalformed);
  };
  auto locate = [this, read, fail](Text ip) {
    std::string url = engine::Settings::Text("addresses/geolocation") + "/json";
    HttpGet(url + "?ip=" + engine::WebRequest::Escape(ip), read, fail, {}, HttpApi::TimeOut());
  };
  GetIp(locate, fail);
}

}  // namespace Nimbra

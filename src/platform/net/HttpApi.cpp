#include "platform/net/HttpApi.h"

#include <variant>

#include "core/NJson.h"
#include "engine/base/Log.h"
#include "engine/storage/Settings.h"
#include "engine/text/Strings.h"
#include "platform/sdk/NimbraSdk.h"

namespace Nimbra {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(HttpApi::ServerInfo, clientIp, serverTimeMillis,
                                                serverTimeSeconds)

namespace {

using engine::Call;
using engine::Settings;
using ServerInfo = HttpApi::ServerInfo;
// The information, or why the answer was no good.
using Reading = std::variant<ServerInfo, std::string>;

std::string& cachedIp() {
  static std::string ip;
  return ip;
}

Reading readDateHeader(const HttpGetSuccessResult& result) {
  for (const auto& [name, value] : result.Header) {
    if (engine::ToLower(name) != "date") continue;
    auto seconds = engine::WebRequest::ParseDate(value);
    if (!seconds) return NJson::kMalformed;
    return ServerInfo{"", *seconds * 1000, *seconds};
  }
  return "header no  key:Date";
}

// Both JSON services wrap the information in "data". What else they say is not examined.
Reading readData(Text body, const char* whenMissing) {
  Json answer = NJsonObject::FromJson(body);
  if (!answer.contains("data")) return whenMissing;
  if (auto info = NJson::FromJson<ServerInfo>(NJson::ToJson(answer.at("data")))) return *info;
  return NJson::kMalformed;
}

Reading readVendor(const HttpGetSuccessResult& result) {
  return readData(result.Data, "MiniServerInfoResult.data为空");
}

Reading readPublisher(const HttpGetSuccessResult& result) {
  return readData(result.Data, "AppServerInfoResult.data为空");
}

// "<ip>|<seconds>"
Reading readPlainText(const HttpGetSuccessResult& result) {
  auto parts = engine::Split(result.Data, '|');
  auto seconds = parts.size() > 1 ? engine::ParseNumber<double>(parts[1]) : std::nullopt;
  if (!seconds || !std::isfinite(*seconds)) return NJson::kMalformed;
  return ServerInfo{std::string(parts[0]), engine::Saturate<int64_t>(*seconds * 1000),
                    engine::Saturate<int64_t>(*seconds)};
}

}  // namespace

struct HttpApi::Endpoint {
  std::string url;
  Reading (*read)(const HttpGetSuccessResult&);
};

bool CommonTool::IsSeaApp() {
  using enum AppChannel;
  AppChannel channel = AppConfig::CHANNEL();
  bool isSea = channel == Google || channel == IOSOverseas || channel == NKWGoogle || channel == IOS_NKRV_Sea;
  if (channel == Vosk || channel == Android_Light)
    isSea = NimbraSdk::Instance()->GetChannelName() == ChannelName::HuaWei_Sea;
  NimbraSdk::Log(fmt::format("[CommonTool] IsSeaApp flag = {0}", isSea));
  return isSea;
}

int HttpApi::TimeOut() { return Settings::Number("requestTimeOut"); }

void HttpApi::GetServerInfo(Answer<ServerInfo> success, Failure fail) {
  NimbraSdk::Log("[HttpApi] GetServerInfo..");
  std::vector<Endpoint> urls;
  if (CommonTool::IsSeaApp()) {
    for (const Json& site : Settings::Get("addresses/dateSites")) urls.push_back({site, readDateHeader});
  } else {
    urls = {{Settings::Text("addresses/vendorInfo") + "/api/game_content/server_info", readVendor},
            {Settings::Text("addresses/publisherInfo") + "/inner/user/server_info", readPublisher},
            {Settings::Text("addresses/plainInfo") + "/info", readPlainText}};
  }
  TryGetServerInfo(std::move(success), std::move(fail), std::move(urls), "");
}

void HttpApi::TryGetServerInfo(Answer<ServerInfo> success, Failure fail, std::vector<Endpoint> urls,
                               Text error) {
  if (urls.empty()) return Call(fail, error);
  Endpoint endpoint = urls.front();
  urls.erase(urls.begin());

  auto tryNext = [=](Text reason) { TryGetServerInfo(success, fail, urls, reason); };
  auto judge = [=](const HttpGetSuccessResult& result) {
    NimbraSdk::Log(fmt::format("TryGetServerInfo code={0}, data={1}", result.StatusCode, result.Data));
    if (result.Data.empty() && endpoint.read != readDateHeader) return tryNext(endpoint.url + " 域名出错了");
    Reading reading = endpoint.read(result);
    auto* info = std::get_if<ServerInfo>(&reading);
    if (!info) return tryNext(std::get<std::string>(reading));
    if (!info->clientIp.empty()) cachedIp() = info->clientIp;
    Call(success, *info);
  };
  NimbraSdk::Instance()->HttpGet(endpoint.url, judge, tryNext, engine::Headers(), TimeOut());
}

void HttpApi::GetNTP(Answer<int64_t> success, Failure fail) {
  GetServerInfo([success](const ServerInfo& info) { Call(success, info.serverTimeSeconds); },
                std::move(fail));
}

void HttpApi::GetIp(Answer<std::string> success, Failure fail) {
  if (!cachedIp().empty() || CommonTool::IsSeaApp()) return Call(success, cachedIp());
  GetServerInfo([success](const ServerInfo& info) { Call(success, info.clientIp); }, std::move(fail));
}

}  // namespace Nimbra

/*
 * Builds the app's configuration from the settings. AppConfigAsset::Instance converts one settings
 * object and then fills in the version and channel from elsewhere, and GetChannelID uses the
 * channel to look up the publisher's number in another.
 */
#include "platform/AppConfig.h"

#include <nlohmann/json.hpp>

#include "Version.h"
#include "engine/storage/Settings.h"

using engine::Settings;

// This form of the macro throws when a listed key is absent; the struct's default values do not
// fill the gap. A field added here must therefore be in the setting as well. CHANNEL is left out
// because it has a setting of its own.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AppConfigAsset, VERSION, BUILD_TYPE, BUILD_DATE_TIME,
                                   BYTE_DANCE_VIDEO_AD_ID, BYTE_DANCE_INTERS_AD_ID,
                                   BYTE_DANCE_ANDROID_CHANNEL_ID, DOUYIN_NSDK_CHANNEL_ID,
                                   KUAISHOU_NSDK_CHANNEL_ID, KUAISHOU_APP_ID, KUAISHOU_GE_IS_ON,
                                   KUAISHOU_GE_ACCESS_TOKEN, KUAISHOU_GE_VERSION, BYTE_DANCE_GE_IS_ON,
                                   BYTE_DANCE_GE_ACCESS_TOKEN, BYTE_DANCE_GE_AES_KEY, BYTE_DANCE_GE_VERSION,
                                   HUAWEI_NSDK_CHANNEL_ID, HUAWEI_APP_ID, OPPO_NSDK_CHANNEL_ID)

AppConfigAsset AppConfigAsset::Instance() {
  nlohmann::json config(Settings::Get("NimbraEngineTool_AppConfig"));
  // Must come before the conversion, which requires VERSION. It replaces any version the setting
  // holds.
  config["VERSION"] = kGameVersion;  // the build's own
  auto asset = config.get<AppConfigAsset>();
  asset.CHANNEL = AppConfig::CHANNEL();
  return asset;
}

// The setting holds the enumerator's number, so reordering AppChannel changes what existing
// settings mean. For example, 8 is ByteDanceMiniGameIOS, for which GetChannelID reads
// "ByteDanceChannelID".
AppChannel AppConfig::CHANNEL() { return static_cast<AppChannel>(Settings::Number("channel")); }

int QVRChannels::GetChannelID() {
  using enum AppChannel;
  static constexpr std::pair<AppChannel, const char*> kFields[] = {
      {ByteDanceMiniGame, "ByteDanceChannelID"},
      {ByteDanceMiniGameIOS, "ByteDanceChannelID"},
      {Douyin_NSDK_Android, "DouyinNSDKChannelID"},
      {Douyin_NSDK_IOS, "DouyinNSDKChannelID"},
      {WeChat, "WechatChannelID"},
      {WeChat_NSDK, "WechatNSDKChannelID"},
      {WeChat_OKV, "WechatOKVChannelID"},
      {OppoMini, "OppoChannelID"},
      {Oppo_OKV, "OppoOKVChannelID"},
      {Oppo_NSDK, "OppoNSDKChannelID"},
      {VivoMini, "VivoChannelID"},
      {Vivo_OKV, "VivoOKVChannelID"},
      {Vivo_NSDK, "VivoNSDKChannelID"}};

  for (auto [channel, field] : kFields) {
    // A listed channel whose field is absent gives -1, as does a channel that is not in the table,
    // such as Huawei_NSDK.
    if (channel == AppConfig::CHANNEL()) return Settings::Get(LOAD_PATH).value(field, -1);
  }
  return -1;
}

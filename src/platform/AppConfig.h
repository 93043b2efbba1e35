// What this build was made for. The values come from the settings, so one program serves every channel.
#pragma once

#include <string>

#include "engine/base/Enum.h"

ENUM(AppChannel, Vosk = 1, Google, IOSInland, IOSOverseas, ByteDanceMiniGame, Test, WeChat,
     ByteDanceMiniGameIOS, OppoMini, VivoMini, NKWGoogle, WeChat_OKV, Vivo_OKV, Oppo_OKV, WeChat_NSDK,
     Vivo_NSDK, Oppo_NSDK, Douyin_NSDK_Android, Douyin_NSDK_IOS, IOS_NKRV_China, IOS_NKRV_Sea, Android_Light,
     Kuaishou_NSDK_Android, Huawei_NSDK);
ENUM(BuildType, Base, Alpha, Beta, RC, Release);

// The setting "NimbraEngineTool_AppConfig" and, for the channel, the setting "channel". Never log the tokens.
struct AppConfigAsset {
  // Read afresh at every call.
  static AppConfigAsset Instance();

  AppChannel CHANNEL = AppChannel::Vosk;
  BuildType BUILD_TYPE = BuildType::Release;
  std::string VERSION, BUILD_DATE_TIME;
  std::string BYTE_DANCE_VIDEO_AD_ID, BYTE_DANCE_INTERS_AD_ID, BYTE_DANCE_GE_ACCESS_TOKEN,
      BYTE_DANCE_GE_AES_KEY;
  std::string KUAISHOU_APP_ID, KUAISHOU_GE_ACCESS_TOKEN, HUAWEI_APP_ID;
  int BYTE_DANCE_ANDROID_CHANNEL_ID = -1, DOUYIN_NSDK_CHANNEL_ID = -1, KUAISHOU_NSDK_CHANNEL_ID = -1;
  int HUAWEI_NSDK_CHANNEL_ID = -1, OPPO_NSDK_CHANNEL_ID = -1;
  int KUAISHOU_GE_VERSION = 1, BYTE_DANCE_GE_VERSION = 0;
  bool KUAISHOU_GE_IS_ON = true, BYTE_DANCE_GE_IS_ON = true;
};

// The four values that the game reads. A channel's adapter takes its own from AppConfigAsset.
struct AppConfig {
  static AppChannel CHANNEL();
  static std::string VERSION() { return AppConfigAsset::Instance().VERSION; }
  static BuildType BUILD_TYPE() { return AppConfigAsset::Instance().BUILD_TYPE; }
  static std::string BUILD_DATE_TIME() { return AppConfigAsset::Instance().BUILD_DATE_TIME; }
};

struct QVRChannels {
  static constexpr char LOAD_PATH[] = "NimbraEngineTool/QVRChannels";

  // The publisher platform's number for this build's channel, or -1.
  static int GetChannelID();
};

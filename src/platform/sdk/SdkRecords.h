// The values that the operations of the channel contract exchange.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/text/DateTime.h"
#include "platform/sdk/Callbacks.h"

namespace Nimbra {

// VoskSdk sends the banner's position as this number in text, so reordering the names changes what
// the channel receives.
ENUM(BannerType, Bottom, Top);
// Runs row by row from the top, left to right, so a value is row * 3 + column: MiddleRight is 1 *
// 3 + 2 = 5. Keep the order if anything computes with it.
enum class PivotType {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  BottomLeft,
  BottomCenter,
  BottomRight
};
enum class PatchAdType { Center, Bottom, Custom };
enum class DeviceType { UnKnown, Window, Android, Ios, Mac, Devtools };
// The underscores are there because a C++ name cannot begin with a digit.
enum class NetworkType { WIFI, _5G, _4G, _3G, _2G, NO, UnKnown };

// The store through which a channel's build was installed.
ENUM(ChannelName, Unknown = -1, Vosk = 1000, UC = 1001, _360 = 1003, Baidu, XiaoMi, _4399, Oppo, Vivo,
     Huawei = 1012, Meizu = 1019, YingYongBao = 1041, XiaoQi = 1055, Nubia = 1131, UCSingle = 1137,
     KuaiShou = 1158, HuaWei_Sea = 1182, YiJiaEPSDK = 1199, _233LeYuan = 1208, GuangGaoQuDao = 1238, TapTap,
     BanHaoZhuanYong = 2000, DouYinFaXingRen_AD = 2003, HaoYouKuaiBao_AD, KuaiShou_AD, JvLiang_AD, Sigmob_AD,
     Mintegral_AD, MoMoYu_AD, KuKuPao_AD, _233_AD, KuaiShou_EPSDK, JinRiTouTiao_EPSDK, Sigmob_EPSDK,
     Mintegral_EPSDK, Tencent_EPSDK, _7723_EPSDK, _7723_AD, _4399_AD, TapTap_EPSDK, MoMoYu_EPSDK,
     HaoYouKuaiBao_EPSDK, YingYongHui_EPSDK, KuKuPao_EPSDK, DouYinFaXingRen_EPSDK, _233_EPSDK, HuaWeiYingYong,
     TapTap_AD, DouYinZhiBo_Unite, BaiZeHuDong, MiGu_EPSDK = 2034, Ohayoo_AD, Honor_Sea = 2037, BiliBili,
     MoMoYu_Unite, WuFanYouXiTing = 2046);

using TextMap = std::map<std::string, std::string>;
using Texts = std::vector<std::string>;

// Shop

struct ProductInfo {
  std::string id, name, desc, price, originalPrice;
  Texts offerTags;
  std::string priceCurrencyCode;
  // 1 is consumable, 2 a subscription.
  int type = 1;

  int GetProductInfoType() const { return type; }
};

struct ProductInfoArray {
  std::vector<ProductInfo> Products;
};

struct SubscribeState {
  std::string productId;
  int64_t expireTime = 0;  // Unix milliseconds
  // GetExpireDateTime does not look at this flag; it converts expireTime either way, and an
  // expireTime of 0 comes out as the start of 1970.
  bool expireVaild = false;

  // In local time.
  DateTime GetExpireDateTime() const;
};

using RequestProductInfoResult = std::function<void(bool success, const std::vector<ProductInfo>& infos)>;
using RequestSubscribeStatesResult =
    std::function<void(bool success, const std::vector<SubscribeState>& states)>;

struct SubsidyInfoResult {
  struct SubsidyLevelItem {
    int buyQuantity = 0, money = 0, subsidyMoney = 0, subsidyAfterMoney = 0;
  };

  // False with an empty list is the starting state, so a record nobody has filled in reads as no
  // subsidy.
  bool hasSubsidy = false;
  std::vector<SubsidyLevelItem> subsidyItems;
};

// Rankings

struct RankData {
  std::string rankId, rankCategory, groupId;
  int maxRank = 0;
};
using RankingInfo = RankData;

struct UpScore {
  std::string rankId, rankCategory, groupId;
  int score = 0;
  std::string extra;
};

struct RankResponseInfo {
  // The score is text here, while UpScore holds a number. Convert it before comparing, since as
  // text "9" sorts after "10".
  std::string userId, score, rankId, extra;
};

struct ImRankData {
  int dataType = 0;
  std::string value;
  int priority = 0;
  std::string zoneId, extra;
};

struct ImRankListInfo {
  std::string rankType;
  int dataType = 0;
  std::string relationType, suffix, rankTitle, zoneId;
};

struct VideoRankItem {
  std::string videoId, diggCount, coverUrl, source, userName;
  int rank = 0;
  std::string videoTag;

  // Goes through the facade's instance and passes on videoId alone; the other fields play no part.
  void NavigateToVideoView(Action success, Action fail, Action complete) const;
};

struct VideoRankRsp {
  int code = 0;
  std::string codeMsg;
  std::vector<VideoRankItem> data;

  // Returns the list without looking at code, so a caller that cares about failure checks that
  // first. The reference lasts as long as this record.
  const std::vector<VideoRankItem>& GetRankData() const { return data; }
};

// Sharing and clubs

struct GameClubDataByType {
  // dataType tells which figure value holds. The facade asks for 1 for the join time, 4 for likes
  // and 6 for published posts.
  int64_t dataType = 0, value = 0;
};

struct ShareTaskDetailInfo {
  std::string uid, ext;
};

struct ShareAppSuccessResult {
  TextMap Data;

  // The key is looked for first because at() throws when it is missing. A share without a video id
  // gives the empty text.
  std::string GetVideoId() const { return Data.contains("videoId") ? Data.at("videoId") : ""; }
};

struct MPushContent {
  std::string name, icon;
  int64_t content_id = 0;
};

struct MPushReqItemsData {
  std::vector<MPushContent> contents;
};

struct MPushReqItemsRsp {
  bool success = false;
  MPushReqItemsData result;
  std::string err;
};

struct MPushClickItemRsp {
  bool success = false;
  std::string err;
};

class IWXGameClubBtn {
 public:
  // Virtual so that a button can be deleted through this interface.
  virtual ~IWXGameClubBtn() = default;
  virtual void Hide() = 0;
  virtual void Show() = 0;
  virtual void Destroy() = 0;
};

// For channels that have no game club.
class SimpleWXGameClubBtn : public IWXGameClubBtn {
 public:
  // The empty bodies let a caller work the button without asking whether the channel has a club.
  void Hide() override {}
  void Show() override {}
  void Destroy() override {}
  // Not part of IWXGameClubBtn, so it can be called only through this class.
  void SetShareStyle() {}
};

// The device

struct DeviceInfo {
  std::string GAID;
};

struct AreaData {
  std::string country, short_name, province, city, area, isp, net, ip;
  int64_t code = 0;
  std::string desc;
};

}  // namespace Nimbra

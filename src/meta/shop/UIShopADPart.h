// The shop's page of free gifts. Each costs one video, and then cools down.
#pragma once

#include <array>

#include "data/eCoolTime.h"
#include "engine/Engine.h"
#include "engine/base/Dictionary.h"
#include "platform/AdManager.h"

class UIShopADPartItem;

class UIShopADPart {
 public:
  // From the top row down.
  static constexpr std::array ADList{eCoolTime::ADCandy, eCoolTime::ADRecovery, eCoolTime::ADSpeedBuff,
                                     eCoolTime::ADGoldBuff};

  Dictionary<eCoolTime, Ref<UIShopADPartItem>> ItemDic;
  // The last video asked for, and when.
  eCoolTime RequestedItem = eCoolTime::ADCandy;
  DateTime ADStartTime;

  // 0 for the gifts that are buffs.
  static int CandyOf(eCoolTime type);

  void Initialize();
  void ReloadInfo();

  void RequestAD(eCoolTime type);
  void OnCompleteRewardAD(eRewardVideoResult result);
  void OnSuccessRewardAD(eCoolTime type);
  static void ShowADFailPopup(int titleID, int contentID, Action onClose = {});
  // Gives back the time that the video took: to the other gifts' cool times, and to the creator.
  void ReserveADTime();
};

// The shop's market: speed-ups for candy, and meat for gold or candy. UserProperty has the rules of a sale.
#pragma once

#include <string>

#include "engine/base/Dictionary.h"
#include "meta/shop/UIShopPart.h"

class UIShopGamePartMeatEggItem;
class UIShopGamePartMeatGoldItem;
class UIShopGamePartSpeedItem;

class UIShopGamePart : public UIShopPart {
 public:
  // By product id. "Egg" is candy.
  Dictionary<std::string, Ref<UIShopGamePartMeatEggItem>> MeatEggItemDic;
  Dictionary<std::string, Ref<UIShopGamePartMeatGoldItem>> MeatGoldItemDic;
  Dictionary<std::string, Ref<UIShopGamePartSpeedItem>> SpeedItemDic;

  void Initialize();
  // The rows that are priced in that currency.
  void ReloadInfoCandy();
  void ReloadInfoGold();

  void BuySpeedBuff(Ref<UIShopGamePartSpeedItem> row);
  void BuyMeatGold(Ref<UIShopGamePartMeatGoldItem> row);
  void BuyMeatEgg(Ref<UIShopGamePartMeatEggItem> row);

 private:
  void InitializeSpeedBuff();
  void InitializeMeatGold();
  void InitializeMeatEgg();
  static void ShowLateResult(std::string sound);
};

// The shop's page of paid goods. UIShopIAPInitializeCheck has it built when it is first shown online.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Dictionary.h"
#include "meta/shop/UIShopPart.h"

class UIShopIAPPartItem;
class UIShopMargin;

class UIShopIAPPart : public UIShopPart {
 public:
  // Prices as they are shown, by product id.
  using Prices = Dictionary<std::string, std::string>;

  Dictionary<std::string, Ref<UIShopIAPPartItem>> ItemDic;
  // The headers of the growth packs, the first-purchase packs and the candy packs.
  std::vector<Ref<UIShopMargin>> MarginList;
  bool IsInitialized = false;

  void Initialize(const Prices& prices);
  // Hides what has been bought. Before the page is built there is nothing to do.
  void ReloadInfo();
  void BuyGoods(Ref<UIShopIAPPartItem> row);

  // These two follow any payment, and act only for the growth packs that they concern.
  static void ShowPopupNextPack(const std::string& id);
  static void PackageAddBeast(const std::string& id);

 private:
  enum Group { kGrowthPacks, kFirstPacks, kCandyPacks };

  static std::vector<std::string> cheapestFirst(eShopGoods type);
  void addHeader(Group group);
  void addRow(const std::string& id, Ref<UIShopIAPPartItem> row);
  void buildRows();
  void arrangeGrowthPacks();
};

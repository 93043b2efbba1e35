// The rows of the shop's market.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Controls.h"

class UIShopGamePart;
class UIStringController;

// Something that costs candy.
class UIShopGamePartItem : public engine::Component {
 public:
  Ref<UIStringController> Name;
  Ref<engine::Image> Icon;
  Ref<engine::Button> BuyButton;
  Ref<engine::Text> Cost;
  // How much of the price the wallet holds.
  Ref<engine::Slider> CostGauge;

  int Price = 0;
  UIShopGamePart* Master = nullptr;
  std::string ID;

  virtual void Initialize(UIShopGamePart* master, const std::string& id, int price);
  virtual void ReloadInfo();

 protected:
  void setGoods(UIShopGamePart* master, const std::string& id);
  void setPrice(int price);
  void showMeans(bool canPay, float ratio, Color currency);
};

class UIShopGamePartSpeedItem : public UIShopGamePartItem {
 public:
  Ref<engine::Text> RemainTime;
  // Shown while no more days can be stored up.
  Ref<Object> MaxMask;

  void Initialize(UIShopGamePart* master, const std::string& id, int price) override;
  void ReloadInfo() override;

  void OnEnabled() override;

 private:
  void showRemainTime();
  engine::Routine countDown();
};

class UIShopGamePartMeatGoldItem : public UIShopGamePartItem {
 public:
  // In gold. It takes the place of Price.
  double MeatCost = 0;

  using UIShopGamePartItem::Initialize;
  void Initialize(UIShopGamePart* master, const std::string& id);
  void ReloadInfo() override;

 private:
  void SetCost();
};

class UIShopGamePartMeatEggItem : public UIShopGamePartItem {
 public:
  // The price is ignored: it has a table of its own.
  void Initialize(UIShopGamePart* master, const std::string& id, int price) override;
  void ReloadInfo() override;

 private:
  void SetGoodsStat();
};

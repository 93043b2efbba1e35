// The rows, lines and headers of the shop's page of paid goods.
#pragma once

#include <string>

#include "data/eShopGoods.h"
#include "engine/Engine.h"
#include "engine/ui/Controls.h"

class UIShopIAPPart;
class UIStringController;

// A candy pack, and the base of the other packs.
class UIShopIAPPartItem : public engine::Component {
 public:
  // The candy, the bonus candy and the gold. The two objects are hidden when they have nothing to show.
  Ref<UIStringController> Name, Bonus, Omake;
  Ref<Object> BonusObj, OmakeObj;
  Ref<engine::Image> Icon;
  Ref<engine::Button> BuyButton;
  Ref<engine::Text> Cost;

  UIShopIAPPart* Master = nullptr;
  eShopGoods ItemType = eShopGoods::IAP;
  std::string ID;

  virtual void Initialize(UIShopIAPPart* master, const std::string& id, const std::string& displayPrice);
};

// A first-purchase pack.
class UIShopIAPPartPackItem : public UIShopIAPPartItem {
 public:
  Ref<UIStringController> PackageName, Total;

  void Initialize(UIShopIAPPart* master, const std::string& id, const std::string& displayPrice) override;
};

class UIShopIAPPartGrowthItem : public UIShopIAPPartItem {
 public:
  Ref<UIStringController> PackageName, Descript;
  Ref<engine::Image> Back;
  Ref<Object> Emphasis, OneTimeLebel, AddDescriptText;

  void Initialize(UIShopIAPPart* master, const std::string& id, const std::string& displayPrice) override;
  // Both go by the pack's place in the order of buying.
  void SetColor(int index);
  void SetRomeNumber(int index);
  void ExecuteEmphasis() { Emphasis->SetActive(true); }
};

// A line of two candy packs.
class UIShopBookTypeElement : public engine::Component {
 public:
  Ref<Object> ItemSample;

  Ref<UIShopIAPPartItem> ItemLeft, ItemRight;

  // The sample becomes the left cell, and a copy of it the right one.
  void Initialize();
};

// The header of a group of packs.
class UIShopMargin : public engine::Component {
 public:
  Ref<Object> LineLeft, TitleObj, LineRight;
  Ref<UIStringController> GroupTitle;
};

// The screen that sells the battle's bonuses, some for gold and some for candy.
#pragma once

#include "data/eBattleItem.h"
#include "engine/base/Dictionary.h"
#include "lobby/upgrades/UILevelCreateItem.h"

class UIBeastLevelUPEventTrigger;

class UILevelBattleItem : public UILevelCreateItem {
 public:
  // The candy that a candy row's video earns.
  static constexpr int adAddItem = 100;

  Ref<UIBeastLevelUPEventTrigger> HoldLevelUp;
  Ref<engine::Image> CostIcon, AdCostIcon;

  eBattleItem BattleItemType = eBattleItem::GoldPower;

  using UILevelCreateItem::SetItemType;
  void SetItemType(eBattleItem type);
  void InitializeStrings() override;
  void InitializeButton() override;
  void ReloadInfo() override;
  void ReloadLevelInfo() override {}

  void SetAdBtn();
  // Leaves a plain button.
  void DeleteHoldLevelUp();

 private:
  // These two support fires are measured in damage, and every other bonus in percent.
  bool isDamage() const;
  double shownValue(double raw) const;
};

class UILevelBattle {
 public:
  Dictionary<eBattleItem, Ref<UILevelBattleItem>> ItemDic;

  void Initialize();
  void ReloadInfo();
};

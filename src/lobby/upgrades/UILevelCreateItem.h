// The rows of the lobby function screen. The plain one is also the base of the battle upgrades' rows.
#pragma once

#include "data/eLobbyStatus.h"
#include "lobby/upgrades/UILevelItem.h"

class UILevelCreateItem : public UILevelItem {
 public:
  // The candy that a video earns.
  static constexpr int64_t adAdd = 100;

  Ref<UIStringController> ItemDescript;
  // What the function does at its present level.
  Ref<UIStringController> StatusName, StatusValue;

  eLobbyStatus ItemType = eLobbyStatus::Space;

  virtual void ReloadInfo();
  virtual void SetItemType(eLobbyStatus type);
  virtual void InitializeStrings();
  virtual void InitializeButton();
  // Puts a new level into effect.
  virtual void ReloadLevelInfo();

 protected:
  int level() const;
  void showMaxLevel(bool isMax);

 private:
  void SetAdBtn();
  bool isLockedAuto() const;
};

// Raises the beast that the creator makes, as far as the highest that the player has discovered.
class UILevelCreateItemCreatorUpgrade : public UILevelCreateItem {
 public:
  static constexpr eLobbyStatus TypeValue = eLobbyStatus::CreatorUpgrade;
  static constexpr int64_t adAddItem = 100;

  // The beast that it makes now.
  Ref<UIStringController> MaxBeastName;
  // Shown while no higher beast is known.
  Ref<Object> DeactiveMask;
  Ref<engine::Image> AdCostIcon;

  // The beast of that level. Its id is also its name's.
  static int GetMaxBeastID(int level);

  void ReloadInfo() override;
  void SetItemType(eLobbyStatus) override { UILevelCreateItem::SetItemType(TypeValue); }
  void InitializeStrings() override;
  void InitializeButton() override;
  void ReloadLevelInfo() override {}

 private:
  void buy();
};

// Not a level but a minute in which the lobby summons and merges by itself. Buying it again meanwhile adds
// another minute; closing the game ends it.
class UILevelCreateItemOverClock : public UILevelCreateItem {
 public:
  static constexpr eLobbyStatus OverClock = eLobbyStatus::OverClock;

  void ReloadInfo() override { SetButtonStateCandy(overClockCost()); }
  void SetItemType(eLobbyStatus) override { UILevelCreateItem::SetItemType(OverClock); }
  void InitializeStrings() override;
  void InitializeButton() override;

 private:
  static int overClockCost();
  static engine::Routine runOverClock();
  void buy();

  engine::RoutineHandle burst;
};

// The inventions' screen. They are not bought one by one: its single button levels up one at random.
#pragma once

#include <optional>
#include <vector>

#include "data/Broadcaster.h"
#include "data/eInvent.h"
#include "engine/base/Dictionary.h"
#include "lobby/upgrades/UILevelItem.h"

namespace engine {
class RectTransform;
}

// A row has no button, and its Cost is its chance of being picked.
class UILevelInventItem : public UILevelItem {
 public:
  Ref<UIStringController> ItemDescript;
  // Shown at level 0.
  Ref<Object> NoHaveMask;
  Ref<Object> PickedFXObj;

  eInvent ItemType = eInvent::AddAtk;

  void Initialize(eInvent type);
  void ReloadInfo();
};

// Hides a row's flash when its animation says that it is over.
class UILevelInventPickAnimation : public engine::Component {
 public:
  static constexpr auto kFinishMessage = "OnFinishAnimation";

  void OnFinishAnimation() { Host()->SetActive(false); }

  void OnMessage(const engine::Message& message) override {
    if (message.name == kFinishMessage) OnFinishAnimation();
  }
};

class UILevelInventBind : public engine::Component {
 public:
  Ref<engine::Slider> InventProgress;
  Ref<UIStringController> InventPercentText;
  Ref<engine::Text> InventCost;
  Ref<engine::Button> InventButton;
  Ref<engine::Slider> InventCostGauge;
  Ref<Object> InventAllCompleteMask;
  Ref<UILevelInventItem> LevelInventItem;
  Ref<engine::RectTransform> ScrollContentRect;
  // Shown until the first invention.
  Ref<Object> NoInventMask;
};

class UILevelInvent {
 public:
  Dictionary<eInvent, Ref<UILevelInventItem>> ItemDic;

  // Said after every pick.
  static Broadcaster<>& OnClickInventBroadcaster() { return onClickInventMic.Broadcaster(); }
  // By the inventions' weights. Nothing when all are excepted.
  static std::optional<eInvent> SelectRandomInventItem(const std::vector<eInvent>& except);

  void Initialize();
  void ReloadInfo();

 private:
  // These lead the inventions that the player does not have yet.
  static constexpr eInvent priorityList[] = {
      eInvent::AddUpgradeChance,      eInvent::AddAtk,
      eInvent::WreckHitMeatChance,    eInvent::WreckHitGoldChance,
      eInvent::WreckBreakCandyChance, eInvent::WreckBreakMeatChance,
      eInvent::WreckBreakGoldChance,
  };

  static Ref<UILevelInventBind> Bind();
  void pick();
  void reloadRows();
  void orderRows();
  static void reloadButton();
  static void reloadProgress();

  static inline Broadcaster<>::MIC onClickInventMic;
};

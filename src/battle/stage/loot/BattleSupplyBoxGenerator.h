// Owns the one supply box, and fills it anew for every stage. It is GameHost::BattelSupplyBoxGenerator.
#pragma once

#include "battle/stage/loot/BattleSupplyBox.h"
#include "data/eSupplyBoxType.h"
#include "engine/base/Dictionary.h"

class BattleSupplyBoxGenerator {
 public:
  void Initialize();
  // After the wrecks.
  void PrepareSupplyBox();
  void ListenToStageChangeEvent() { PrepareSupplyBox(); }

  // Draws the amount or the number of pieces.
  BattleSupplyBox::Item MakeItem(eSupplyBoxType type) const;

 private:
  using Chances = Dictionary<eSupplyBoxType, float>;

  void calculateCurStageGoldAmount();
  BattleSupplyBox::Item randomChoiceItem() const;
  // What stands in for the advert's candy when there is no network.
  BattleSupplyBox::Item subRandomChoiceItem() const;
  static eSupplyBoxType pickItem(const Chances& chances);
  static Chances getItemChanceWithoutAdsDic();

  Ref<BattleSupplyBox> supplyBox;
  int64_t touchedGoldAmount = 0, touchedSuperGoldAmount = 0;
};

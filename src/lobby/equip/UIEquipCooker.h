// How two items become one, and the weighted pick of an item that looting shares with cooking.
#pragma once

#include <vector>

#include "data/EquipData.h"
#include "data/eBeastRole.h"

class UIEquipCooker {
 public:
  // What a pick without candidates gives.
  static constexpr int kNoItem = -1;
  static constexpr int kFineGrade = EquipData::kFineGrade;

  // Minutes, before inventions.
  static float GetCookTime(const EquipDataPtr& a, const EquipDataPtr& b);
  // A new record, at the cooked result's place.
  static EquipDataPtr GetCookedItem(const EquipDataPtr& a, const EquipDataPtr& b);
  // May name an item that does not exist.
  static int getCookedItemID(const EquipDataPtr& a, const EquipDataPtr& b);
  static int getCookedItemLevel(const EquipDataPtr& a, const EquipDataPtr& b);

  // The picks. Each reseeds the game's random source from the clock.

  // Among the items that the cleared stages have made lootable.
  static int selectRandomEquipItem(int exceptA, int exceptB);
  static int GetAllRandomEquipItem() { return selectRandomEquipItem(kNoItem, kNoItem); }
  static int GetAllRandomEquipItemIgnoreStage(int minGrade = 0);
  static int GetEquipItemByRole(eBeastRole role);
  // With `allowUpgrade` the next grade competes too.
  static int selectRandomEquipItemFromSameRole(eBeastRole role, int grade, bool allowUpgrade);
  static int selectRandomEquipItemFromGrade(int grade, bool allowUpgrade);
  static int randomPickEquipItem(std::vector<int> candidates);
};

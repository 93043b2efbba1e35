// One owned piece of equipment. The player's list and the slot that shows it hold the same record.
#pragma once

#include <memory>

enum class eBeastRole : int;

class EquipData;
using EquipDataPtr = std::shared_ptr<EquipData>;

class EquipData {
 public:
  static constexpr int kMaxGrade = 5;
  // The least grade of a gift.
  static constexpr int kFineGrade = 3;
  static constexpr int kInventorySlots = 20;

  int ID;
  int Level;
  // 1 to 20 inventory, 101 to 110 worn, 444 trash, 800 cooked, 801 and 802 cook plates, 999 a find that met a
  // full inventory.
  int Place;

  EquipData(int id, int level, int place) : ID(id), Level(level), Place(place), grade(GetGrade(id)) {}

  int Grade() const { return grade; }
  bool IsMaxGrade() const { return grade == kMaxGrade; }
  // The role of the beasts that it suits.
  eBeastRole Role() const { return GetRole(ID); }

  // An id reads 19GKKNN: grade, kind, number.
  static constexpr int GetGrade(int id) { return id % kBaseID / 10000; }
  static constexpr int GetKind(int id) { return id % kBaseID % 10000 / 100; }
  static eBeastRole GetRole(int id);

  // The same kind for the same role.
  static bool IsSameKind(const EquipData& a, const EquipData& b);
  static bool IsSameGrade(const EquipData& a, const EquipData& b) { return a.grade == b.grade; }
  // By grade, then by level; a tie gives `a`.
  static EquipDataPtr GetBetterItem(const EquipDataPtr& a, const EquipDataPtr& b);
  // The player's item at that place; nothing when it is empty.
  static EquipDataPtr InPlace(int place);
  // The minutes that the cooker takes for those two items, by the better one's grade, before inventions.
  static float CookMinutes(const EquipDataPtr& a, const EquipDataPtr& b);

 private:
  static constexpr int kBaseID = 1900000;

  int grade;
};

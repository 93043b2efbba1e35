/*
 * Turns role letters into roles, and finds the one stat that an equipment item improves, with its
 * value at a level and the id of its name.
 */
#include "data/Records.h"

#include <utility>

#include "engine/text/Strings.h"

namespace {

eBeastRole RoleOf(std::string_view letter, eBeastRole otherwise) {
  const std::string lower = engine::ToLower(letter);
  if (lower == "t") return eBeastRole::Tank;
  if (lower == "c") return eBeastRole::Close;
  if (lower == "l") return eBeastRole::Long;
  if (lower == "f") return eBeastRole::Fly;
  return otherwise;
}

}  // namespace

void BeastStatusDB::SetRole(std::string_view letter) { Role = RoleOf(letter, Role); }

void EquipItemDB::SetRole(std::string_view letter) { Role = RoleOf(letter, Role); }

// Level 0 will do, as only the stat is wanted. A stat numbered 6 gives 1900010 + 60 = 1900070.
int EquipItemDB::GetStatNameID() const {
  constexpr int kPowerName = 1900010;
  eStat stat;
  GetStatValue(0, stat);
  return stat == eStat::Nothing ? 0 : kPowerName + 10 * static_cast<int>(stat);
}

float EquipItemDB::GetStatValue(int level, eStat& stat) const {
  // The position is cast straight to eStat, so this order must match the enum's values.
  const std::pair<float, float> inStatOrder[] = {
      {Power, PowerPerLv},           {Def, DefPerLv},
      {MoveSpeed, MoveSpeedPerLv},   {Recovery, RecoveryPerLv},
      {LootChance, LootChancePerLv}, {LootRatio, LootRatioPerLv},
      {CriChance, CriChancePerLv},   {CriRatio, CriRatioPerLv},
  };
  for (int index = 0; const auto& [base, perLevel] : inStatOrder) {
    stat = static_cast<eStat>(index++);
    // A base of 10 with 2 per level gives 16 at level 3.
    if (base > 0) return base + perLevel * level;
  }
  stat = eStat::Nothing;
  return 0;
}

// Every number that describes a beast.
#include <algorithm>
#include <limits>

#include "data/FloorsAbove.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/base/Random.h"

using engine::Random;
using engine::RoundHalfEven;
using engine::Saturate;

namespace {

// Works out a beast's fighting, looting, recovery and breeding numbers from its id. Most getters
// start from the beast's table row and saved level, then add battle or lobby upgrades and the
// matching stat of worn equipment. Boosted adds both bonuses as shares of the raw value instead of
// compounding them: raw 100 with upgrades 0.2 and equipment 0.3 gives 150, not 156. Most of it
// only reads, but a hit's loot also drains the wreck it is handed, and a mutant chance can reseed
// the shared random generator.
float Boosted(float raw, float upgrades, float equipment) { return raw + raw * upgrades + raw * equipment; }

}  // namespace

// Level n adds the sum 1 + 2 + ... + n times PowerPerLv. At level 4 that is 5 * 0.5 * 4 = 10 times
// PowerPerLv, and at level 0 only BasePower is left.
float GameData::GetBeastRawPower(int id) const {
  const BeastStatusDB& beast = BeastDic.At(id);
  const int level = UserProperty::BeastLevel.At(id);
  return beast.BasePower + (level + 1) * 0.5f * beast.PowerPerLv * level;
}

float GameData::GetBeastPower(int id) const {
  return Boosted(GetBeastRawPower(id), BattleStatusDic.At(eBattleStatus::Power),
                 GetBeastEquipValue(id, eStat::Power));
}

// The level is the index itself, so the table needs an entry for each level a beast can reach.
float GameData::GetBeastRawMaxStamina(int id) const {
  return BeastDic.At(id).MaxStaminaTable.at(UserProperty::BeastLevel.At(id));
}

float GameData::GetBeastMaxStamina(int id) const { return GetBeastRawMaxStamina(id); }

float GameData::GetBeastDefense(int id) const { return 1 + GetBeastEquipValue(id, eStat::Def); }

float GameData::GetBeastRawMoveSpeed(int id) const { return BeastDic.At(id).MoveSpeed; }

float GameData::GetBeastMoveSpeed(int id) const {
  const float speed = GetBeastRawMoveSpeed(id);
  return speed + speed * GetBeastEquipValue(id, eStat::MoveSpeed);
}

float GameData::GetBeastRawGoldLootChance(int id) const { return BeastDic.At(id).LootChance; }

float GameData::GetBeastGoldLootChance(int id) const {
  return std::min(1.f,
                  Boosted(GetBeastRawGoldLootChance(id), BattleStatusDic.At(eBattleStatus::GoldLootChance),
                          GetBeastEquipValue(id, eStat::LootChance)));
}

float GameData::GetBeastRawGoldLootRatio(int /*id*/) const { return 1; }

// The three parts are summed, and an active ad buff then multiplies the whole sum. With 0.5 from
// upgrades and 0.25 from equipment the ratio is 1.75 before the buff.
float GameData::GetBeastGoldLootRatio(int id) const {
  const float ratio = BattleStatusDic.At(eBattleStatus::GoldLootRatio) + GetBeastRawGoldLootRatio(id) +
                      GetBeastEquipValue(id, eStat::LootRatio);
  return IsActiveADGoldBuff() ? ratio * ADGoldBuff : ratio;
}

float GameData::GetBeastMeatLootChance(int /*id*/) const {
  return BattleStatusDic.At(eBattleStatus::MeatLootChance);
}

float GameData::GetBeastCandyLootChance(int /*id*/) const { return 0; }

float GameData::GetBeastCriChance(int id) const {
  return Boosted(BeastDic.At(id).CriChance, BattleStatusDic.At(eBattleStatus::CriChance),
                 GetBeastEquipValue(id, eStat::CriChance));
}

float GameData::GetBeastCriRatio(int id) const {
  constexpr float kBaseRatio = 1.1f;
  return BattleStatusDic.At(eBattleStatus::CriRatio) + kBaseRatio + GetBeastEquipValue(id, eStat::CriRatio);
}

float GameData::GetBeastAfterAttack(int id) const { return BeastDic.At(id).AfterAttack; }

float GameData::GetBeastLobbyRecovery(int id) const {
  constexpr float kShare = 0.0025f;
  constexpr float kAtLeast = 15;
  // The upgrade raises only the stamina share, not the flat 15. Stamina 10000 with an upgrade of 1
  // gives 25 * 2 + 15 = 65.
  return GetBeastRawMaxStamina(id) * kShare * (LobbyStatusDic.At(eLobbyStatus::Recovery) + 1) + kAtLeast;
}

float GameData::GetBeastBattleRecovery(int id) const {
  const float share = BeastDic.At(id).BaseRecover;
  const float bonus = BattleStatusDic.At(eBattleStatus::Recovery) + GetBeastEquipValue(id, eStat::Recovery);
  return GetBeastRawMaxStamina(id) * share * (share * bonus + 1);
}

// Sums one stat over the worn items whose role matches the beast's, so one set of equipment serves
// every beast of that role.
float GameData::GetBeastEquipValue(int id, eStat stat) const {
  const eBeastRole role = BeastDic.At(id).Role;
  float sum = 0;
  for (const EquipDataPtr& item : UserProperty::EquipList) {
    // An item counts as worn when its place is one of the set slots; items lying anywhere else add
    // nothing.
    const bool isWorn = SetSlotUnlockStageDic.Contains(item->Place);
    if (!isWorn) continue;

    const EquipItemDB& row = EquipItemDic.At(item->ID);
    eStat itemStat;
    // GetStatValue also reports through itemStat which stat the value belongs to, so it has to run
    // before the comparison below.
    const float value = row.GetStatValue(item->Level, itemStat);
    if (row.Role == role && itemStat == stat) sum += value;
  }
  return sum;
}

// The seed times the sum of the levels so far, and from level 10 on times a tenth of the level as well.
double GameData::GetBeastLevelUpCost(int id) const {
  constexpr double kLevelsAtPlainPrice = 10;
  const int level = UserProperty::BeastLevel.At(id);
  const double base =
      RoundHalfEven((level + 1) * 0.5 * level * static_cast<double>(BeastDic.At(id).LvUpGoldSeedCost));
  const float shareToPay = 1 - LobbyStatusDic.At(eLobbyStatus::ReduceBeastLevelUpCost);
  // The max keeps the factor at 1 below level 10, where a tenth of the level would make the price
  // cheaper. With a seed of 10, level 20 costs 2100 * 2 = 4200 before the reduction.
  return RoundHalfEven(base * std::max(1.0, level / kLevelsAtPlainPrice) * shareToPay);
}

int GameData::GetBeastUnionCost(int id) const {
  // The status is the share to pay, not the share taken off: 0.8 means 80 percent of the table
  // cost.
  return Saturate<int>(static_cast<float>(BeastDic.At(id).UnionCost) *
                       LobbyStatusDic.At(eLobbyStatus::DiscountComposite));
}

// Takes gold out of the wreck and returns what the player earns, which can be more, because the
// loot ratio is applied after the wreck has paid. With 30 gold left, 2 gold per damage and 20
// damage, the wreck loses 30, and a ratio of 1.5 pays 45.
int64_t GameData::GetBeastHitLootGold(int id, std::optional<float> skillBonus, WreckStatus& wreck,
                                      float damage, bool& isBuffed) const {
  isBuffed = false;
  if (wreck.RemainGold == 0) return 0;
  isBuffed = IsActiveADGoldBuff() || skillBonus.has_value();

  const double gold = std::min(wreck.GoldPerDamage * damage, static_cast<double>(wreck.RemainGold));
  // A very large RemainGold can round up when turned into a double, so the second min keeps the
  // subtraction from going below zero.
  wreck.RemainGold -= std::min(wreck.RemainGold, Saturate<int64_t>(RoundHalfEven(gold)));

  const float ratio = skillBonus.value_or(0) + GetBeastGoldLootRatio(id);
  return Saturate<int64_t>(RoundHalfEven(gold * ratio));
}

// The order of the checks matters: the cheat beats the tutorial, and the tutorial and the level
// limit beat the gift of a first mutant.
float GameData::GetMutantChance(int id) const {
  constexpr int kFirstMutantLevel = 120;
  constexpr float kChancePerLevel = 0.00002f;

  if (IsCheatModeMutantChance) return 1;
  if (UserProperty::IsOnTutorial()) return 0;
  const int level = UserProperty::BeastLevel.At(id);
  if (level < kFirstMutantLevel) return 0;
  // The first mutant is a gift, so that everybody learns that there are mutants.
  if (id == defaultNewBeastID && !UserProperty::BeastKnownDic.At(id + 1)) return 1;

  Random::Seed(Random::Range(0, std::numeric_limits<int>::max()));
  // Level 120 itself adds nothing, and level 220 adds 100 * 0.00002 = 0.002 to the lobby upgrade.
  return (level - kFirstMutantLevel) * kChancePerLevel + LobbyStatusDic.At(eLobbyStatus::MutantChance);
}

// A mutant's id is the plain id plus one. The creator upgrade moves the id by ten for each step of
// its BeastID, so a value of 3 adds 30, and the mutant chance is then asked for the moved id.
int GameData::NewbieID() const {
  constexpr int kIDsPerGrade = 10;
  int id = defaultNewBeastID;
  const int level = UserProperty::LobbyFuncLevel.At(eLobbyStatus::CreatorUpgrade);
  if (level > 0 && UserProperty::ActiveCreatorUpgrade)
    id += kIDsPerGrade * CreatorUpgradeDic.At(level).BeastID;

  // Drawn first, since asking for the chance reseeds the generator.
  const float draw = Random::Value();
  return draw < GetMutantChance(id) ? id + 1 : id;
}

// The prices, values and limits of everything the player buys.
#include <algorithm>
#include <limits>

#include "data/EquipData.h"
#include "data/EquipPlace.h"
#include "data/FloorsAbove.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"

using engine::RoundHalfEven;

namespace {

// Answers what each upgrade, invention, meal and piece of equipment costs or gives, and draws
// inventions and equipment at random by weight. Upgrade questions go through findLevel, which maps
// a type to its table and columns; a missing row there means that the level does not exist, and
// this is how the maximum level is found. levelOf turns the same absence into an exception for
// callers that need a row. Types without a table are answered with extreme values instead. Both
// random draws reseed the shared generator from the clock.
constexpr double kNoValue = std::numeric_limits<double>::lowest();

// Relies on the order of the enumerators: a type placed up to CreatorUpgrade needs a case in
// findLevel, or levelOf throws for it.
bool HasTable(eLobbyStatus type) { return type <= eLobbyStatus::CreatorUpgrade; }
bool HasTable(eBattleItem type) { return type <= eBattleItem::CandyLootRatio; }

}  // namespace

// Gives the value and cost of one level, or nothing when the type has no table or the table has no
// such row.
std::optional<GameData::UpgradeLevel> GameData::findLevel(eLobbyStatus type, int level) const {
  // The columns come in as pointers to members, so one lambda serves tables with different row
  // types. The casts bring whatever number type a column has to double.
  const auto read = [level](const auto& table, auto value, auto cost) -> std::optional<UpgradeLevel> {
    const auto* row = table.Find(level);
    if (!row) return std::nullopt;
    return UpgradeLevel{static_cast<double>(row->*value), static_cast<double>(row->*cost)};
  };
  switch (type) {
    case eLobbyStatus::Space:
      return read(LobbySpaceDic, &LobbySpaceDB::MaxCount, &LobbySpaceDB::Cost);
    case eLobbyStatus::CreatorTime:
      return read(CreatorDic, &CreatorTableDB::ReduceTime, &CreatorTableDB::ReduceTimeCost);
    case eLobbyStatus::CreatorMaxCount:
      return read(CreatorDic, &CreatorTableDB::StackCount, &CreatorTableDB::StackCountCost);
    case eLobbyStatus::AutoCreate:
      // AutoCreate and AutoUnion read the same cost column, so the same level of either has the
      // same price.
      return read(CreatorAutoDic, &CreatorAutoDB::AutoCreateTime, &CreatorAutoDB::Cost);
    case eLobbyStatus::AutoUnion:
      return read(CreatorAutoDic, &CreatorAutoDB::AutoUnionTime, &CreatorAutoDB::Cost);
    case eLobbyStatus::UnionUpgradeChance:
      return read(UpgradeChanceDic, &UpgradeChanceDB::UpgradeChance, &UpgradeChanceDB::Cost);
    case eLobbyStatus::CreatorUpgrade:
      return read(CreatorUpgradeDic, &CreatorUpgradeDB::Chance, &CreatorUpgradeDB::Cost);
    default:
      return std::nullopt;
  }
}

std::optional<GameData::UpgradeLevel> GameData::findLevel(eBattleItem type, int level) const {
  const auto read = [level](const auto& table, auto value) -> std::optional<UpgradeLevel> {
    const auto* row = table.Find(level);
    if (!row) return std::nullopt;
    // There is no cast here, and the braces refuse a narrowing conversion, so a column that might
    // not fit a double does not compile.
    return UpgradeLevel{row->*value, row->Cost};
  };
  switch (type) {
    case eBattleItem::GoldPower:
      return read(BattleFactorDic, &BattleFactorDB::AddPower);
    case eBattleItem::GoldCriChance:
      return read(CriChanceGoldDic, &CriChanceDB::AddChance);
    case eBattleItem::GoldCriRatio:
      return read(BattleFactorDic, &BattleFactorDB::AddCriticalRatio);
    case eBattleItem::GoldLootRatio:
      return read(BattleFactorDic, &BattleFactorDB::AddGoldLootRatio);
    case eBattleItem::GoldSupportPowerA:
      return read(BattleFactorDic, &BattleFactorDB::AddSupportPowerA);
    case eBattleItem::GoldSupportPowerB:
      return read(BattleFactorDic, &BattleFactorDB::AddSupportPowerB);
    case eBattleItem::GoldSupportPowerC:
      return read(BattleFactorDic, &BattleFactorDB::AddSupportPowerC);
    case eBattleItem::CandyRecoveryBattle:
      // The candy items use the same row types as the gold ones but their own tables, so a column
      // can hold different numbers for each currency.
      return read(BattleFactorGemDic, &BattleFactorDB::AddBattleRecovery);
    case eBattleItem::CandyRecoveryLobby:
      return read(BattleFactorGemDic, &BattleFactorDB::AddLobbyRecovery);
    case eBattleItem::CandyPower:
      return read(BattleFactorGemDic, &BattleFactorDB::AddPower);
    case eBattleItem::CandyCriChance:
      return read(CriChanceGemDic, &CriChanceDB::AddChance);
    case eBattleItem::CandyCriRatio:
      return read(BattleFactorGemDic, &BattleFactorDB::AddCriticalRatio);
    case eBattleItem::CandyLootRatio:
      return read(BattleFactorGemDic, &BattleFactorDB::AddGoldLootRatio);
  }
  return std::nullopt;
}

template <class Upgrade>
GameData::UpgradeLevel GameData::levelOf(Upgrade type, int level) const {
  // Use this only where the level must exist; to test for a further level, call findLevel, which
  // does not throw.
  if (const auto row = findLevel(type, level)) return *row;
  throw std::out_of_range(fmt::format("{} has no level {}", engine::EnumName(type), level));
}

int64_t GameData::GetLobbyStatusLevelUpCost(eLobbyStatus type) const {
  if (!HasTable(type)) return std::numeric_limits<int>::max();
  // The row of the current level holds the price of leaving it. A fraction in the cost is cut off
  // here, whereas battle items round theirs.
  return static_cast<int64_t>(levelOf(type, UserProperty::LobbyFuncLevel.At(type)).cost);
}

double GameData::GetLobbyStatusRawValue(eLobbyStatus type, int level) const {
  return HasTable(type) ? levelOf(type, level).value : kNoValue;
}

bool GameData::IsLobbyStatusMaxLevel(eLobbyStatus type) const {
  // OverClock never counts as finished. A type without a table has no next row and so counts as
  // being at its maximum.
  return type != eLobbyStatus::OverClock && !findLevel(type, UserProperty::LobbyFuncLevel.At(type) + 1);
}

double GameData::GetBattleItemLevelUpCost(eBattleItem type) const {
  if (!HasTable(type)) return std::numeric_limits<double>::max();
  return RoundHalfEven(levelOf(type, UserProperty::BattleFuncLevel.At(type)).cost);
}

double GameData::GetBattleItemRawValue(eBattleItem type, int level) const {
  return HasTable(type) ? levelOf(type, level).value : kNoValue;
}

bool GameData::IsBattleItemMaxLevel(eBattleItem type) const {
  // The table check comes first, so BattleFuncLevel is not asked about a type that has no table.
  return !HasTable(type) || !findLevel(type, UserProperty::BattleFuncLevel.At(type) + 1);
}

bool GameData::IsInventMaxLevel(eInvent type) const {
  return !InventionDic.At(type).Value.Contains(UserProperty::InventLevel.At(type).Level + 1);
}

bool GameData::IsAllInventFinished() const {
  return std::ranges::all_of(engine::EnumValues<eInvent>(),
                             [&](eInvent type) { return IsInventMaxLevel(type); });
}

float GameData::GetInventProgress() const {
  constexpr float kLeastShown = 0.001f;
  int levels = 0;
  for (const auto& [type, invention] : UserProperty::InventLevel) levels += invention.Level;
  // A first level would hardly show on a long bar: 1 of 5000 is 0.0002 and is lifted to 0.001.
  // Zero is kept for no progress at all.
  return levels == 0 ? 0 : std::max(static_cast<float>(levels) / InventAllMaxLevel, kLeastShown);
}

float GameData::GetChanceSumInventItem(const std::vector<eInvent>& except) const {
  float sum = 0;
  for (const auto& [type, weight] : InventPickBasePercentDic) {
    if (std::ranges::find(except, type) == except.end()) sum += weight;
  }
  return sum;
}

// Picks by weight among the inventions not excluded, and gives nothing when all are excluded. With
// weights 5, 3 and 2 and the second excluded, the sum is 7; a draw of 5.6 passes the first at 5
// and stops at the third, at 7.
std::optional<eInvent> GameData::PickInvention(const std::vector<eInvent>& except) const {
  engine::Random::Seed(engine::Clock::UtcNow().Ticks);
  // The sum has to leave out the same inventions as the loop below, or the draw could lie beyond
  // the last running total.
  const float draw = GetChanceSumInventItem(except) * engine::Random::Value();

  float total = 0;
  for (const auto& [type, weight] : InventPickBasePercentDic) {
    if (std::ranges::count(except, type) > 0) continue;
    total += static_cast<float>(weight);
    if (total >= draw) return type;
  }
  return std::nullopt;
}

const QuestValueDB& GameData::GetQuestLevelValue(eQuest quest) const {
  return QuestDic.At(quest).Value.At(UserProperty::QuestLevel.At(quest));
}

// Both meat tables repeat their last row. The one for gold counts its rows from 1, the one for candy from 0.
const MeatGoldDB& GameData::NextMeatForGold() const {
  return MeatGoldDic.At(std::min(UserProperty::BuyGoodsCountMeatGold, MeatGoldDic.Count()));
}

const MeatEggDB& GameData::NextMeatForCandy() const {
  // With 5 rows the last index is 4, so a count of 7 still reads row 4.
  return MeatEggDic.At(std::min(UserProperty::BuyGoodsCountMeatEgg, MeatEggDic.Count() - 1));
}

TimeSpan GameData::CookTime() const {
  return CookTime(EquipData::CookMinutes(EquipData::InPlace(equip_place::kPlateA),
                                         EquipData::InPlace(equip_place::kPlateB)));
}

// The invention takes off a share of the time: 30 minutes with a reduction of 0.2 become 24.
TimeSpan GameData::CookTime(float baseMinutes) const {
  const float minutes = baseMinutes * (1 - GetInventionValue(eInvent::ReduceCookTIme));
  return toMilliseconds(minutes * 60.0);
}

int GameData::GetCandyForCookTime(TimeSpan remaining) {
  constexpr double kCandyPerMinute = 10;
  constexpr double kMostCandy = 300;
  // Minutes are rounded before pricing, so 12.4 minutes cost 120 candy, and from 30 minutes on the
  // price stays at 300.
  return engine::Saturate<int>(
      std::min(RoundHalfEven(remaining.TotalMinutes()) * kCandyPerMinute, kMostCandy));
}

float GameData::GetChanceSumEquipItem(const std::vector<int>& ids) const {
  float sum = 0;
  for (const int id : ids) sum += EquipItemDic.At(id).DropChance;
  return sum;
}

// Takes its list by value because it shuffles it. An empty list gives -1, which callers must be
// ready for.
int GameData::PickEquipItem(std::vector<int> candidates) const {
  using engine::Random;
  Random::Seed(static_cast<int32_t>(engine::Clock::UtcNow().Ticks));
  for (int left = static_cast<int>(candidates.size()); left > 1; --left) {
    // Range leaves out its upper bound for whole numbers, so the index stays inside the part not
    // yet shuffled and an item may stay in place.
    std::swap(candidates[left - 1], candidates[Random::Range(0, left)]);
  }

  const float threshold = GetChanceSumEquipItem(candidates) * Random::Value();
  int sum = 0;
  for (const int id : candidates) {
    sum += engine::RoundToInt(EquipItemDic.At(id).DropChance);
    // With chances 50, 30 and 20 and a threshold of 60, the total passes 50 and stops at 80, on
    // the second item.
    if (threshold <= static_cast<float>(sum)) return id;
  }
  return -1;
}

// The grade is a lower bound, not an exact match. When nothing reaches it, the -1 of PickEquipItem
// is passed on.
int GameData::PickEquipItemOfGrade(int minGrade) const {
  std::vector<int> candidates;
  for (const auto& [id, row] : EquipItemDic) {
    if (EquipData::GetGrade(id) >= minGrade) candidates.push_back(id);
  }
  return PickEquipItem(std::move(candidates));
}

Color GameData::GetBeastGradeColor(int id) const {
  return floors_above::Lobby->GradeColor(static_cast<float>(BeastDic.At(id).Grade) / BeastMaxGrade);
}

double GameData::GetOfflineGold(double minutes) const {
  constexpr int kMostDays = 3;
  const double bonus = GetInventionValue(eInvent::OfflineGold) + 1;
  const double gold = UserProperty::BeastGoldPerMinute * minutes * LeaveRewardGoldRatio * bonus;
  // The cap carries the same factors as the gold, so it limits only the time: 5000 minutes pay as
  // much as 4320, which is three days.
  const double cap = UserProperty::BeastGoldPerMinute * 60 * 24 * kMostDays * bonus * LeaveRewardGoldRatio;
  return RoundHalfEven(std::min(gold, cap));
}

// Rounds to whole milliseconds before converting to ticks, so 1.2344 seconds become 1234
// milliseconds.
TimeSpan GameData::toMilliseconds(double seconds) {
  return {std::llround(seconds * 1000) * (TimeSpan::kTicksPerSecond / 1000)};
}

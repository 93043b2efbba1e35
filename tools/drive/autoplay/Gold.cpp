// Gains are shares of the team's damage.
#include "drive/autoplay/Bargain.h"
#include "drive/autoplay/Chores.h"
#include "drive/autoplay/Sight.h"
#include "engine/ui/Controls.h"
#include "lobby/MainMenuTabs.h"
#include "lobby/upgrades/UILevelBattle.h"
#include "lobby/upgrades/UILevelBeast.h"

namespace drive {
namespace {

using enum eBattleItem;

// What a level is worth beside a level of power.
constexpr std::pair<eBattleItem, double> kWorth[] = {
    {GoldPower, 1},           {GoldCriChance, 1},        {GoldCriRatio, 0.3},      {GoldLootRatio, 0.5},
    {GoldSupportPowerA, 0.3}, {GoldSupportPowerB, 0.25}, {GoldSupportPowerC, 0.3},
};

// The fighters, and the beasts of the pen that will outdo them once they have their levels.
std::vector<int> Prospects() {
  std::vector<int> ids;
  for (const auto& beast : Screens().Babies) ids.push_back(SpeciesOf(beast->ID()));
  std::ranges::sort(ids, std::greater());
  if (ids.size() > SubScene_Lobby::kLaneSlotCount) ids.resize(SubScene_Lobby::kLaneSlotCount);
  return ids;
}

void ConsiderLevel(Bargain& best, int species, double gain) {
  // A species of which only the mutant is known has its row behind a switch.
  if (!UserProperty::BeastKnownDic.At(species) ||
      UserProperty::BeastLevel.At(species) >= GameData::BeastMaxLevel)
    return;
  best.Consider(Screens().LevelBeast->ItemDic.At(species)->LevelUp, Rules().GetBeastLevelUpCost(species),
                gain);
}

void ConsiderBeasts(Bargain& best) {
  // Old species are raised for pocket money, as far as the level from which their mutants appear.
  constexpr int kMutantLevel = 120;
  constexpr double kOldSpeciesGain = 1e-5;

  const auto team = Prospects();
  double teamPower = 0;
  for (const int id : team) teamPower += Rules().GetBeastRawPower(id);

  for (const auto& [id, level] : UserProperty::BeastLevel) {
    if (IsMutant(id) || level == 0) continue;
    const double added = std::ranges::count(team, id) * (level + 1.0) * Rules().BeastDic.At(id).PowerPerLv;
    if (added > 0 || level < kMutantLevel)
      ConsiderLevel(best, id, std::max(added / teamPower, kOldSpeciesGain));
  }
}

void ConsiderUpgrades(Bargain& best) {
  if (!IsUnlocked(kBattleTab)) return;

  const int level = std::max(UserProperty::BattleFuncLevel.At(GoldPower), 1);
  const double step =
      Rules().GetBattleItemRawValue(GoldPower, level) - Rules().GetBattleItemRawValue(GoldPower, level - 1);
  const double gain = step / (1 + Rules().BattleStatusDic.At(eBattleStatus::Power));
  for (const auto& [item, worth] : kWorth) {
    const auto row = Screens().LevelBattle->ItemDic.At(item);
    if (UserProperty::AccountLevel < Rules().BattleFuncActiveDic.At(item) ||
        Rules().IsBattleItemMaxLevel(item))
      continue;
    best.Consider(row->LevelUp, Rules().GetBattleItemLevelUpCost(item), gain * worth);
  }
}

}  // namespace

void SpendGold(Hands& hands) {
  constexpr int kMostPurchases = 150;
  // It stays on a page for as long as the offers there are nearly the best.
  constexpr double kNearlyAsGood = 0.8;

  Bargain last;
  for (int purchase = 0; purchase < kMostPurchases; ++purchase) {
    Bargain beast, upgrade;
    ConsiderBeasts(beast);
    ConsiderUpgrades(upgrade);
    const double habit = last.button == beast.button ? 1 / kNearlyAsGood : kNearlyAsGood;
    last = beast.yield * habit > upgrade.yield ? beast : upgrade;
    if (!last.button || last.price > UserProperty::Gold.Value() || !hands.Tap(last.button)) return;
  }
}

}  // namespace drive

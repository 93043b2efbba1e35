// Candy buys things too unlike to compare by a formula, so each has a plain worth. The player saves up for
// the best bargain.
#include "drive/autoplay/Bargain.h"
#include "drive/autoplay/Chores.h"
#include "drive/autoplay/Sight.h"
#include "engine/ui/Controls.h"
#include "lobby/MainMenuTabs.h"
#include "lobby/upgrades/UILevelBattle.h"
#include "lobby/upgrades/UILevelCreate.h"
#include "lobby/upgrades/UILevelInvent.h"

namespace drive {
namespace {

using enum eBattleItem;
using enum eLobbyStatus;

constexpr std::pair<eBattleItem, double> kBattleWorth[] = {
    {CandyPower, 1},       {CandyCriChance, 0.6},     {CandyCriRatio, 0.5},
    {CandyLootRatio, 0.6}, {CandyRecoveryLobby, 0.4}, {CandyRecoveryBattle, 0.5},
};

// The merges that lie between the creator's beast and the best one.
int Ladder() { return GradeOf(UserProperty::BeastKnownMaxID) - CreatorGrade(); }

// The pen must hold the team, a beast on every rung of the ladder, and the leftovers.
double SpaceWorth() {
  constexpr int kSpare = 3;
  const int leftovers = std::ranges::count_if(
      PenBeasts(), [](const auto& beast) { return GradeOf(beast->ID()) < CreatorGrade(); });
  return Rules().LobbySpace() < SubScene_Lobby::kLaneSlotCount + Ladder() + leftovers + kSpare ? 20 : 1.5;
}

// Each rung doubles the summons that the best beast takes.
double CreatorWorth() {
  constexpr int kEasyLadder = 4;
  return Ladder() > kEasyLadder ? std::pow(3, Ladder() - kEasyLadder) : 0;
}

double AutoWorth(eLobbyStatus type) { return UserProperty::LobbyFuncLevel.At(type) == 0 ? 4 : 1.5; }

Bargain FindBargain() {
  Bargain best;
  const std::pair<eLobbyStatus, double> lobbyWorth[] = {
      {Space, SpaceWorth()},
      {CreatorTime, 3},
      {CreatorMaxCount, 0.7},
      {AutoCreate, AutoWorth(AutoCreate)},
      {UnionUpgradeChance, 2},
      {AutoUnion, AutoWorth(AutoUnion)},
      {CreatorUpgrade, CreatorWorth()},
  };
  for (const auto& [type, worth] : lobbyWorth) {
    if (UserProperty::AccountLevel < Rules().CreateFuncActiveDic.At(type) ||
        Rules().IsLobbyStatusMaxLevel(type))
      continue;
    best.Consider(Screens().LevelCreate->ItemDic.At(type)->LevelUp, Rules().GetLobbyStatusLevelUpCost(type),
                  worth);
  }
  for (const auto& [item, worth] : kBattleWorth) {
    if (UserProperty::AccountLevel < Rules().BattleFuncActiveDic.At(item) ||
        Rules().IsBattleItemMaxLevel(item))
      continue;
    best.Consider(Screens().LevelBattle->ItemDic.At(item)->LevelUp, Rules().GetBattleItemLevelUpCost(item),
                  worth);
  }
  // An invention's price never rises, but each adds less to what is there.
  if (IsUnlocked(kInventTab) && !Rules().IsAllInventFinished()) {
    best.Consider(Lobby().LevelInventBind->InventButton, GameData::InventPickCost,
                  1.2 / (1 + 15 * Rules().GetInventProgress()));
  }
  return best;
}

}  // namespace

void SpendCandy(Hands& hands) {
  constexpr int kMostPurchases = 20;
  if (!IsUnlocked(kCreateTab)) return;

  for (int purchase = 0; purchase < kMostPurchases; ++purchase) {
    const Bargain best = FindBargain();
    if (!best.button || best.price > UserProperty::Candy.Value() || !hands.Tap(best.button)) return;
  }
}

}  // namespace drive

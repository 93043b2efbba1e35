// The order within a request matters: a wallet tells the screens at once, and they read the new level.
#include <algorithm>

#include "data/FloorsAbove.h"
#include "data/GameData.h"
#include "data/GameHostData.h"
#include "data/UserProperty.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"

using engine::Clock;
using GameHost::GameDB;

bool UserProperty::CheckBeastCanLevelUp(int beastID) {
  // Levels are kept by species, so beasts whose ids map to the same species rise together.
  const int species = SpeciesOf(beastID);
  return BeastLevel.At(species) < GameDB->BeastMaxLevel &&
         GameDB->GetBeastLevelUpCost(species) <= Gold.Value();
}

bool UserProperty::RequestBeastLevelUp(int beastID) {
  if (!CheckBeastCanLevelUp(beastID)) return false;

  const int species = SpeciesOf(beastID);
  // Read before the level changes, so that the sum paid is the one that was checked.
  const double price = GameDB->GetBeastLevelUpCost(species);
  setSpeciesLevel(species, BeastLevel.At(species) + 1);
  floors_above::Lobby->TryLootEquipItem(engine::Random::Range(4, 6));
  Gold.Add(-price);
  return true;
}

// Looks at the price alone. The highest level is tested in RequestCreateLevelUp.
bool UserProperty::CheckCreateCanLevelUp(eLobbyStatus type) {
  return GameDB->GetLobbyStatusLevelUpCost(type) <= Candy.Value();
}

bool UserProperty::RequestCreateLevelUp(eLobbyStatus type) {
  if (GameDB->IsLobbyStatusMaxLevel(type) || !CheckCreateCanLevelUp(type)) return false;

  const int64_t price = GameDB->GetLobbyStatusLevelUpCost(type);
  ++LobbyFuncLevel.At(type);
  Candy.Add(-price);
  // The level has to be raised before this, or the reloaded values would still rest on the old
  // one.
  GameDB->ReloadStatusValues();
  floors_above::Lobby->SayLobbyFunctionLevelUp(type);
  floors_above::Lobby->TryLootEquipItem(4);
  return true;
}

// Sets isGold on every path, and to false for a value outside the enum. A true result doesn't mean
// that a further level exists; RequestBattleLevelUp tests that itself.
bool UserProperty::CheckBattleCanLevelUp(eBattleItem type, bool& isGold) {
  isGold = false;
  if (!engine::IsDefined(type)) return false;

  // Relies on the order of eBattleItem: everything up to GoldSupportPowerC is paid in gold,
  // everything after it in candy. A new item must go into the right half.
  isGold = type <= eBattleItem::GoldSupportPowerC;
  const double price = GameDB->GetBattleItemLevelUpCost(type);
  // Candy is whole, so the price is rounded here just as it is when paid: 12.4 is checked as 12
  // and costs 12.
  return isGold ? price <= Gold.Value() : engine::RoundToInt(price) <= Candy.Value();
}

bool UserProperty::RequestBattleLevelUp(eBattleItem type) {
  bool isGold = false;
  if (!CheckBattleCanLevelUp(type, isGold) || GameDB->IsBattleItemMaxLevel(type)) return false;

  const double price = GameDB->GetBattleItemLevelUpCost(type);
  ++BattleFuncLevel.At(type);
  GameDB->ReloadStatusValues();
  if (isGold) {
    Gold.Add(-price);
  } else {
    Candy.Add(-engine::RoundToInt(price));
  }
  floors_above::Lobby->TryLootEquipItem(4);
  return true;
}

// Gives the inventions already at their highest level, which RequestInventPickUp hands to the
// draw.
std::vector<eInvent> UserProperty::GetInventExceptPickList() {
  auto finished = engine::EnumValues<eInvent>();
  std::erase_if(finished, [](eInvent type) { return !GameDB->IsInventMaxLevel(type); });
  return finished;
}

std::vector<eInvent> UserProperty::GetInventListTimeOrder() {
  auto owned = engine::EnumValues<eInvent>();
  std::erase_if(owned, [](eInvent type) { return InventLevel.At(type).Level <= 0; });
  // Oldest level-up first. The sort is stable, so equal times keep the order in which EnumValues
  // gave them.
  std::ranges::stable_sort(owned, {}, [](eInvent type) { return InventLevel.At(type).LastLevelUpTime; });
  return owned;
}

std::optional<UserProperty::InventPick> UserProperty::RequestInventPickUp() {
  if (Candy.Value() < GameDB->InventPickCost) return std::nullopt;

  const auto picked = GameHost::GameDB->PickInvention(GetInventExceptPickList());
  // The candy is taken further down, so a draw that yields nothing costs nothing. The caller gets
  // the same empty result as for too little candy.
  if (!picked) return std::nullopt;

  UserInventData& invention = InventLevel.At(*picked);
  ++invention.Level;
  invention.Type = *picked;
  invention.LastLevelUpTime = Clock::UtcNow();
  Candy.Add(-GameDB->InventPickCost);
  GameDB->ReloadStatusValues();
  // The second value is true when the level has just gone from 0 to 1, that is, when the invention
  // is new to the player.
  return InventPick{*picked, invention.Level == 1};
}

bool UserProperty::RequestEquipInvenSlotUnlock() {
  if (EquipUnlockInvenSlotCount >= EquipData::kInventorySlots) return false;
  if (Candy.Value() < GameDB->EquipInventoryUnlockCost) return false;

  Candy.Add(-GameDB->EquipInventoryUnlockCost);
  ++EquipUnlockInvenSlotCount;
  return true;
}

bool UserProperty::RequestGetQuestReward(eQuest quest) {
  // Taken before QuestLevel goes up, so the reward belongs to the level being closed, not to the
  // next.
  const int reward = GameDB->GetQuestLevelValue(quest).Reward;
  if (reward <= 0) return false;

  (std::ranges::count(GameDB->MeatRewardQuest, quest) > 0 ? Meat : Candy).Add(reward);
  ++QuestLevel.At(quest);
  return true;
}

// The product id isn't used: NextMeatForCandy decides what is sold and at what price.
bool UserProperty::RequestShopBuyMeatEgg(const std::string&) {
  const auto& row = GameDB->NextMeatForCandy();
  if (Candy.Value() < row.Cost) return false;

  Meat.Add(row.MeatAmount);
  Candy.Add(-row.Cost);
  // At the top of its range the count stays there instead of wrapping round.
  BuyGoodsCountMeatEgg = engine::SaturatingAdd(BuyGoodsCountMeatEgg, 1);
  return true;
}

bool UserProperty::RequestShopBuyMeatGold(const std::string&) {
  const double price = GameDB->GetShopMeatGoldCost();
  if (Gold.Value() < price) return false;

  Meat.Add(GameDB->NextMeatForGold().MeatAmount);
  Gold.Add(-price);
  BuyGoodsCountMeatGold = engine::SaturatingAdd(BuyGoodsCountMeatGold, 1);
  return true;
}

bool UserProperty::RequestShopBuySpeedBuff(const std::string& productID) {
  const auto& row = GameDB->ShopDic.At(productID);
  if (Candy.Value() < row.Price) return false;

  // Asked before the finish time moves, because afterwards the answer would be yes even for a new
  // buff. With two days left, seven more make nine; an expired buff counts from now, so the time
  // since its end isn't deducted.
  const bool isRunning = IsRemainShopSpeedBuff();
  ShopSpeedBuffFinishTime =
      (isRunning ? ShopSpeedBuffFinishTime : Clock::UtcNow()) + TimeSpan::FromDays(row.Time);
  if (!isRunning) GameDB->SetGameSpeedBuff(false);
  Candy.Add(-row.Price);
  return true;
}

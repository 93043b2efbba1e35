// Folds the player's upgrades into the status values, and keeps the game's speed.
#include "data/FloorsAbove.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/base/Clock.h"

namespace {

// Shows or hides the path's speed-up icon to match, and hands `isOn` on.
bool MatchSpeedUpIcon(eSpeedUpAcquirePath path, bool isOn) {
  // The icon is matched only while a battle exists. The answer goes back either way, so a caller
  // can add up the speed without one.
  if (floors_above::Battle) floors_above::Battle->MatchSpeedUpIcon(path, isOn);
  return isOn;
}

}  // namespace

// Level 0 means the invention is not bought: it gives 0 and the table is not asked. From level 1
// on the level is the key of the row whose factor counts.
float GameData::GetInventionValue(eInvent type) const {
  const int level = UserProperty::InventLevel.At(type).Level;
  return level > 0 ? InventionDic.At(type).Value.At(level).Factor : 0;
}

// Both halves work from the tables and the player's levels, so run this after those are in place
// and again after a level changes. The getters below read the stored results and don't recompute
// them.
void GameData::ReloadStatusValues() {
  reloadBattleStatus();
  reloadLobbyStatus();
}

// Each status is written over with a fresh sum, so repeated calls don't pile up. Most sums are
// plain additions, but the supply box chance grows by a share of its base: a factor of 0.5 makes
// it one and a half times supplyBoxShowChance.
void GameData::reloadBattleStatus() {
  using enum eBattleItem;
  const auto bought = [&](eBattleItem item) {
    return static_cast<float>(GetBattleItemRawValue(item, UserProperty::BattleFuncLevel.At(item)));
  };
  const auto invented = [&](eInvent type) { return GetInventionValue(type); };
  const auto set = [&](eBattleStatus status, float value) { BattleStatusDic.At(status) = value; };

  set(eBattleStatus::Power, bought(GoldPower) + bought(CandyPower) + invented(eInvent::AddAtk));
  set(eBattleStatus::CriChance, bought(GoldCriChance) + bought(CandyCriChance));
  set(eBattleStatus::CriRatio, bought(GoldCriRatio) + bought(CandyCriRatio) + invented(eInvent::AddCriRatio));
  set(eBattleStatus::GoldLootChance, invented(eInvent::WreckHitGoldChance));
  set(eBattleStatus::GoldLootRatio,
      bought(GoldLootRatio) + bought(CandyLootRatio) + invented(eInvent::WreckHitGoldRatio));
  set(eBattleStatus::MeatLootChance, invented(eInvent::WreckHitMeatChance));
  set(eBattleStatus::Recovery, bought(CandyRecoveryBattle) + invented(eInvent::AddStageRecovery));
  set(eBattleStatus::BonusBoxPercent,
      invented(eInvent::AddSupplyBoxChance) * supplyBoxShowChance + supplyBoxShowChance);
  set(eBattleStatus::WreckDropGoldChance, invented(eInvent::WreckBreakGoldChance));
  set(eBattleStatus::WreckDropGoldRatio, invented(eInvent::WreckBreakGoldRatio));
  set(eBattleStatus::WreckDropCandyChance, invented(eInvent::WreckBreakCandyChance));
  set(eBattleStatus::WreckDropMeatChance, invented(eInvent::WreckBreakMeatChance));
  set(eBattleStatus::ReduceSupportCoolA, invented(eInvent::ReduceSupportSkillCooltimeA));
  set(eBattleStatus::ReduceSupportCoolB, invented(eInvent::ReduceSupportSkillCooltimeB));
  set(eBattleStatus::ReduceSupportCoolC, invented(eInvent::ReduceSupportSkillCooltimeC));
  set(eBattleStatus::AddSupportPowerA, bought(GoldSupportPowerA));
  set(eBattleStatus::AddSupportPowerB, bought(GoldSupportPowerB));
  set(eBattleStatus::AddSupportPowerC, bought(GoldSupportPowerC));
}

// Two kinds of value sit side by side here. CreatorTime and DiscountComposite hold the part that
// remains, so 1 means no reduction; the others hold amounts or chances. Recovery is the odd one:
// its level is kept among the battle items, and its row is looked up at level 0 too.
void GameData::reloadLobbyStatus() {
  using enum eLobbyStatus;
  const auto bought = [&](eLobbyStatus type) {
    return static_cast<float>(GetLobbyStatusRawValue(type, UserProperty::LobbyFuncLevel.At(type)));
  };
  // Two tables hold percentages, which count only once a level is bought.
  constexpr float kPercent = 0.01f;
  // A raw value of 25 becomes 0.25, which leaves CreatorTime at 0.75. At level 0 the share is 0
  // whatever the table says there.
  const auto share = [&](eLobbyStatus type) {
    return UserProperty::LobbyFuncLevel.At(type) > 0 ? bought(type) * kPercent : 0;
  };
  const auto set = [&](eLobbyStatus status, float value) { LobbyStatusDic.At(status) = value; };

  set(Space, bought(Space));
  set(CreatorTime, 1 - share(CreatorTime));
  set(CreatorMaxCount, bought(CreatorMaxCount));
  set(AutoCreate, bought(AutoCreate));
  set(AutoUnion, bought(AutoUnion));
  set(UnionUpgradeChance, share(UnionUpgradeChance) + GetInventionValue(eInvent::AddUpgradeChance));
  set(MutantChance, BasisMutantChance + GetInventionValue(eInvent::AddMutantChance) * BasisMutantChance);
  set(DiscountComposite, 1 - GetInventionValue(eInvent::ReduceUnionCost));
  set(Recovery, BattleFactorGemDic.At(UserProperty::BattleFuncLevel.At(eBattleItem::CandyRecoveryLobby))
                    .AddLobbyRecovery);
  set(ReduceBeastLevelUpCost, GetInventionValue(eInvent::ReduceBeastLevelUpCost));
}

// The dictionary holds floats, so a count is rounded to the nearest whole number rather than cut.
int GameData::LobbySpace() const { return engine::RoundToInt(LobbyStatusDic.At(eLobbyStatus::Space)); }

// Call this only while the lobby floor exists, since its beasts are counted there.
bool GameData::HasEmptyRoomLobby() const { return floors_above::Lobby->BeastCount() < LobbySpace(); }

int GameData::CreatorMaxStack() const {
  return engine::RoundToInt(LobbyStatusDic.At(eLobbyStatus::CreatorMaxCount));
}

// The status is the part of the time that remains: at 0.75, a base of 10 gives 7.5.
float GameData::CreatorTime() const {
  return BaseNewbieProductTime * LobbyStatusDic.At(eLobbyStatus::CreatorTime);
}

float GameData::UpgradeChance() const { return LobbyStatusDic.At(eLobbyStatus::UnionUpgradeChance); }

// The base chance is already folded in, so callers must not add it again.
float GameData::SupplyBoxShowChance() const { return BattleStatusDic.At(eBattleStatus::BonusBoxPercent); }

// The sources add up and don't multiply. With `forceSetup` the clock is set and the listeners are
// told even if the sum is the same as last time.
void GameData::SetGameSpeedBuff(bool forceSetup) {
  int ratio = gameSpeedBuffRatioDefault;
  if (IsActiveSupplyBoxSpeedUp) ratio += gameSpeedBuffRatioSupplyBox;
  // The icons say what the speed is made of.
  using enum eSpeedUpAcquirePath;
  // Each path is asked whether it is on or not, because the same call also hides the icon of one
  // that has ended.
  if (MatchSpeedUpIcon(Purchase, IsPurchaseSpeedUp())) ratio += gameSpeedBuffRatioPurchase;
  if (MatchSpeedUpIcon(AdsReward, IsActiveADSpeedUp())) ratio += gameSpeedBuffRatioAD;
  if (MatchSpeedUpIcon(StageBuff, IsActiveStageBuffSpeedUp())) ratio += gameSpeedBuffRatioStage;
  // The icons are already matched at this point, so an unchanged ratio skips only the clock and
  // the listeners.
  if (ratio == GameSpeedBuffRatioCached && !forceSetup) return;

  // The ratio counts tenths of the normal speed.
  constexpr float kTenths = 10;
  // The ratio and the clock are set before the listeners hear of it, so they find the new speed. A
  // ratio of 15 gives a time scale of 1.5; the divisor is a float to keep that fraction.
  GameSpeedBuffRatioCached = ratio;
  engine::Clock::TimeScale = ratio / kTenths;
  onGameSpeedSetMIC.Say();
}

// What a path adds when it is on, whether or not it is on now. These are the same amounts that
// SetGameSpeedBuff adds.
int GameData::SpeedUpTenths(eSpeedUpAcquirePath path) {
  switch (path) {
    case eSpeedUpAcquirePath::Purchase:
      return gameSpeedBuffRatioPurchase;
    case eSpeedUpAcquirePath::AdsReward:
      return gameSpeedBuffRatioAD;
    case eSpeedUpAcquirePath::StageBuff:
      return gameSpeedBuffRatioStage;
  }
  return 0;
}

// The speed itself changes when the next stage's beasts spawn.
void GameData::UpdateSupplyBoxSpeedUpRemainStageCount() {
  // Without an active speed-up the count is left alone. From 3, two calls leave 2 and then 1, and
  // the third goes on to end it.
  if (!IsActiveSupplyBoxSpeedUp || --RemainActiveSupplyBoxSpeedUpConut > 0) return;
  // A count that was already 0 would stand at -1 here.
  RemainActiveSupplyBoxSpeedUpConut = 0;
  IsActiveSupplyBoxSpeedUp = false;
}

bool GameData::IsPurchaseSpeedUp() const { return UserProperty::IsRemainShopSpeedBuff(); }

bool GameData::IsActiveADSpeedUp() const { return UserProperty::IsUnderCoolTime(eCoolTime::ADSpeedBuff); }

bool GameData::IsActiveStageBuffSpeedUp() const {
  // Clearing the standard stage itself is enough.
  return UserProperty::MaxClearStage >= gameSpeedBuffRatioStageStandard;
}

bool GameData::IsActiveADGoldBuff() const { return UserProperty::IsUnderCoolTime(eCoolTime::ADGoldBuff); }

// Neither the ratio nor the clock changes here. The stage buff's icon is left to SetGameSpeedBuff.
void GameData::ReloadBuffIcons() {
  MatchSpeedUpIcon(eSpeedUpAcquirePath::Purchase, IsPurchaseSpeedUp());
  MatchSpeedUpIcon(eSpeedUpAcquirePath::AdsReward, IsActiveADSpeedUp());
}

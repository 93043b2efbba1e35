// The game's balance: tuning constants, the data tables, and every formula. There is one, GameHost::GameDB.
//
// Formulas read the player's levels afresh at each call and, unless they return a double, work in single
// precision in their written order. An id or a level without a row throws.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/BeastSkillAttr.h"
#include "data/Broadcaster.h"
#include "data/Records.h"
#include "data/WreckStatus.h"
#include "data/eBattleItem.h"
#include "data/eBattleStatus.h"
#include "data/eInvent.h"
#include "data/eLobbyStatus.h"
#include "data/eProjectileType.h"
#include "data/eQuest.h"
#include "data/eSpawnArea.h"
#include "data/eSpeedUpAcquirePath.h"
#include "data/eSupplyBoxType.h"
#include "data/eTable.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Math.h"
#include "engine/text/DateTime.h"

class TableRow;
struct ProjectileAttr;
enum class eCoolTime : int;

class GameData {
 public:
  GameData();
  GameData(const GameData&) = delete;
  GameData& operator=(const GameData&) = delete;

  // ---- Tuning constants and fixed tables (GameData.cpp) ----

  static constexpr float LeaveRewardGoldRatio = 0.05f;  // of the gold per minute, for a minute away
  static constexpr int LobbyBeastLayer = 11;
  static constexpr int LobbyLibraryLayer = 29;
  static constexpr int BeastBaseID = 1000000;
  static constexpr int WreckBaseID = 2000000;
  static constexpr int BeastMaxLevel = 2500;
  static constexpr int MaxUnionalbleBeast = 1000340;  // the highest species that a merge makes
  static constexpr int BeastSkillUseLevel = 100;
  static constexpr float BasisMutantChance = 0.01f;
  static constexpr float BaseNewbieProductTime = 10;
  static constexpr float SupplyBoxMeteorPower = 0.75f;  // of a wreck's hit points
  static constexpr int EquipItemMaxLevel = 30;
  static constexpr float ADGoldBuff = 1.35f;
  static constexpr float BattleTroopBehindWreckRatio = 0.2f;

  // In candy.
  static constexpr int OverClockCost = 3000;
  static constexpr int EquipInventoryUnlockCost = 300;
  static constexpr int InventPickCost = 100;
  static constexpr int InvincibilityCost = 200;
  static constexpr int ADCandyReward = 100;
  static constexpr int ADCandyReward2 = 200;

  // Account levels.
  static constexpr int BeastDeleteUnlockLevel = 65;
  static constexpr int RewardTabUnlockLevel = 2;
  static constexpr int EquipFindAllowAccountLevel = 20;

  // How long an overclock runs, and the seconds between refills, summons and merges meanwhile.
  static constexpr TimeSpan WorkTimeOverClock{60 * TimeSpan::kTicksPerSecond};
  static constexpr float OverClockCreateTime = 0.15f;
  static constexpr float OverClockAutoCreateTime = 0.25f;
  static constexpr float OverClockAutoUnionTime = 0.2f;

  std::vector<int> BossKeyIDList;
  Dictionary<int, int> BossReward;                           // candy, by boss id
  Dictionary<eInvent, int> InventPickBasePercentDic;         // weights
  Dictionary<eSupplyBoxType, float> SupplyBoxItemChanceDic;  // weights
  std::vector<eQuest> MeatRewardQuest;                       // the others pay candy
  Dictionary<int, float> LootChanceEquipSituationDic;
  Dictionary<eCoolTime, TimeSpan> CoolTimeDic;
  Dictionary<int, SkillDB> SkillDic;  // by beast id

  // The account level from which each is listed.
  Dictionary<eQuest, int> QuestActiveDic;
  Dictionary<eLobbyStatus, int> CreateFuncActiveDic;
  Dictionary<eBattleItem, int> BattleFuncActiveDic;

  // The cleared stage from which each slot opens.
  Dictionary<int, int> SetSlotUnlockStageDic;
  Dictionary<int, int> LaneSlotUnlockStageDic;

  // ---- The data tables (GameDataTables.cpp) ----

  // The enciphered text of each table.
  using TableAssets = Dictionary<eTable, std::string>;

  // Reads the packed tables. False, with nothing changed, when one fails its check against the index.
  bool ParseTables();
  bool ParseTables(const TableAssets& assets);

  Dictionary<int, BuildingStatusDB> BuildingDic;  // by wreck id, rounded down to tens
  Dictionary<int, BeastStatusDB> BeastDic;
  Dictionary<int, int> BeastSetReward;  // the book's candy, by beast id
  Dictionary<int, MutantDB> MutantChangeDic;
  Dictionary<int, EquipItemDB> EquipItemDic;
  Dictionary<int, BattleFactorDB> BattleFactorDic;
  Dictionary<int, BattleFactorDB> BattleFactorGemDic;
  Dictionary<int, CriChanceDB> CriChanceGoldDic;
  Dictionary<int, CriChanceDB> CriChanceGemDic;
  Dictionary<int, CreatorTableDB> CreatorDic;
  Dictionary<int, CreatorAutoDB> CreatorAutoDic;
  Dictionary<int, LobbySpaceDB> LobbySpaceDic;
  Dictionary<int, CreatorUpgradeDB> CreatorUpgradeDic;
  Dictionary<int, UpgradeChanceDB> UpgradeChanceDic;
  Dictionary<int, AccountDB> AccountDic;
  Dictionary<int, MeatGoldDB> MeatGoldDic;
  Dictionary<int, MeatEggDB> MeatEggDic;
  Dictionary<std::string, ShopDB> ShopDic;
  Dictionary<eQuest, QuestDB> QuestDic;
  Dictionary<eInvent, InventionDB> InventionDic;
  Dictionary<int, LocalizeDB> LocalizeDic;

  std::vector<int> BeastKeyIDList;  // every beast id, ascending
  int defaultNewBeastID = 0;
  int MaxBeastID = 0;
  int BeastMaxGrade = 0;
  int InventAllMaxLevel = 0;  // the sum of all inventions' highest levels

  // ---- Templates by id, which start-up fills from the catalogues (GameDataBattle.cpp) ----

  Dictionary<int, MapDB> MapDic;
  Dictionary<int, Ref<Object>> WreckDic;
  Dictionary<int, Ref<Object>> BollardDic;
  Dictionary<int, Ref<Object>> ProbDic;
  Dictionary<int, Ref<Object>> BossDic;
  Dictionary<int, TroopDB> TroopDBDic;

  // Nothing for an id outside the five kinds' ranges.
  Ref<Object> FindWreckTemplateByID(int id) const;
  static eMapType GetMapTypeById(int mapID);

  // ---- The player's upgrades folded into one value each, and the game's speed (GameDataStatus.cpp) ----

  Dictionary<eBattleStatus, float> BattleStatusDic;
  Dictionary<eLobbyStatus, float> LobbyStatusDic;

  // Must follow every change of an upgrade's or an invention's level.
  void ReloadStatusValues();
  float GetInventionValue(eInvent type) const;

  int LobbySpace() const;
  bool HasEmptyRoomLobby() const;
  int CreatorMaxStack() const;
  float CreatorTime() const;    // seconds for one more beast
  float UpgradeChance() const;  // that a merge skips a grade
  float SupplyBoxShowChance() const;

  bool IsActiveSupplyBoxSpeedUp = false;
  int RemainActiveSupplyBoxSpeedUpConut = 0;  // stages
  int GameSpeedBuffRatioCached = 0;           // the speed last applied, in tenths

  // Sets the time scale when the speed has changed, or in any case with `forceSetup`. It overrides a pause.
  void SetGameSpeedBuff(bool forceSetup = false);
  // Said when SetGameSpeedBuff has set the time scale. The lobby's beasts, which keep to real time, hear it.
  static Broadcaster<>& OnGameSpeedSet() { return onGameSpeedSetMIC.Broadcaster(); }
  // The game's speed without any buff, and what each lasting speed-up adds to it, in tenths.
  static constexpr int NormalSpeedTenths() { return gameSpeedBuffRatioDefault; }
  static int SpeedUpTenths(eSpeedUpAcquirePath path);
  void UpdateSupplyBoxSpeedUpRemainStageCount();

  bool IsPurchaseSpeedUp() const;
  bool IsActiveADSpeedUp() const;
  bool IsActiveStageBuffSpeedUp() const;
  // The battle's gold-buff icon keeps in step with this by itself.
  bool IsActiveADGoldBuff() const;
  // Shows or hides the bought and the advert speed-up's icons to match them. Setting the speed matches all
  // three.
  void ReloadBuffIcons();

  // ---- Beasts, by beast id. "Raw" is without upgrades and equipment (GameDataBeasts.cpp) ----

  bool IsCheatModeMutantChance = false;

  float GetBeastRawPower(int id) const;
  float GetBeastPower(int id) const;
  float GetBeastRawMaxStamina(int id) const;
  float GetBeastMaxStamina(int id) const;
  float GetBeastDefense(int id) const;
  float GetBeastRawMoveSpeed(int id) const;
  float GetBeastMoveSpeed(int id) const;
  float GetBeastRawGoldLootChance(int id) const;
  float GetBeastGoldLootChance(int id) const;
  float GetBeastRawGoldLootRatio(int id) const;
  float GetBeastGoldLootRatio(int id) const;
  float GetBeastMeatLootChance(int id) const;
  float GetBeastCandyLootChance(int id) const;
  float GetBeastCriChance(int id) const;
  float GetBeastCriRatio(int id) const;
  float GetBeastAfterAttack(int id) const;
  float GetBeastLobbyRecovery(int id) const;   // stamina a lobby tick
  float GetBeastBattleRecovery(int id) const;  // stamina a stage
  // What the worn equipment of the beast's role adds to one stat.
  float GetBeastEquipValue(int id, eStat stat) const;
  double GetBeastLevelUpCost(int id) const;  // gold
  int GetBeastUnionCost(int id) const;       // meat

  // The gold that one hit knocks out of a wreck, which is the poorer for it. A beast whose skill, or the
  // whole battle's gold-up, is on adds its skill's constant as `skillBonus` to its gold ratio.
  int64_t GetBeastHitLootGold(int id, std::optional<float> skillBonus, WreckStatus& wreck, float damage,
                              bool& isBuffed) const;

  float GetMutantChance(int id) const;
  // Draws the beast that the creator summons next.
  int NewbieID() const;

  // ---- Shots and skills (GameDataProjectiles.cpp) ----

  eProjectileType GetProjectileTypeByBeastID(int id) const;
  static bool isTankerOrCleseTypeByGodSeries(int id);
  std::shared_ptr<ProjectileAttr> GetProjectileAttrByBeastID(int id) const;
  // A skill's projectile needs its owner and the owner's skill power: its skill's constant times its attack.
  std::shared_ptr<ProjectileAttr> GetProjectileAttr(eProjectileType type, Ref<Object> owner = nullptr,
                                                    float ownerSkillPower = 0) const;
  static float GetBeastSkillDamageAmount(float ownerSkillPower, int affectCount);
  BeastSkillAttr GetSkillAttrByBeastID(int id) const;

  // ---- Support fire, supply boxes and the enemy. Times are in seconds (GameDataBattle.cpp) ----

  float GetSupportDropFirePower() const;
  float GetSupportHealPower() const;
  float GetSupportAttackerPower() const;
  static float GetSupportFireHealerDuration() { return 40; }
  static float GetSupportFireAttackerDuration() { return 60; }
  static float GetInvincibilityDuration() { return 8; }
  TimeSpan GetBattleSupportFireCoolTime(eCoolTime type) const;

  bool IsOpenedSupplyBoxAdsPopup = false;
  int SupplyBoxADCancelCount = 0;  // each refused advert sweetens the next offer

  float GetSupplyBoxActiveProbability() const { return SupplyBoxShowChance(); }
  static int GetSupplyBoxSpeedUpStageCount() { return 5; }
  float GetSupplyBoxMeteoDamageAmount(int affectCount) const;
  int GetSupplyBoxADCandy() const;

  // Both leave HP at 0, for the wreck to fill.
  WreckStatus GetRelevantWreckStatus(int id, int64_t stage) const;
  WreckStatus GetRelevantBossStatus(int id, int64_t stage) const;
  static float GetRelevantTroopTotalDPS(int64_t stage);
  static float GetEachTroopDPS(float troopCount, int64_t stage);
  // The damage of one shot, for a troop that fires a burst and then waits.
  static float GetDamageByDPS(float targetDPS, float shotCount, float attackDelay);
  static int GetRelevantTroopCount(int64_t stage, eSpawnArea area);
  static float GetBossPower();
  static float GetParkingTowerBossPower();
  static int64_t GetTroopBreakGold();
  static float GetTroopAttackDelay();
  static float GetTroopNormalAttackHitProbability() { return 0.8f; }
  static float GetBeastSpawnDelay();

  // ---- Prices and progress (GameDataEconomy.cpp) ----

  // What has no level table costs more than any wallet holds.
  int64_t GetLobbyStatusLevelUpCost(eLobbyStatus type) const;
  double GetLobbyStatusRawValue(eLobbyStatus type, int level) const;
  bool IsLobbyStatusMaxLevel(eLobbyStatus type) const;
  double GetBattleItemLevelUpCost(eBattleItem type) const;
  double GetBattleItemRawValue(eBattleItem type, int level) const;
  bool IsBattleItemMaxLevel(eBattleItem type) const;

  bool IsInventMaxLevel(eInvent type) const;
  bool IsAllInventFinished() const;
  float GetInventProgress() const;
  float GetChanceSumInventItem(const std::vector<eInvent>& except) const;
  // Draws an invention by the weights, leaving out `except`, from a seed of the clock. Nothing when all are
  // left out.
  std::optional<eInvent> PickInvention(const std::vector<eInvent>& except) const;

  const QuestValueDB& GetQuestLevelValue(eQuest quest) const;
  // The rows of the two meat tables that the next sale goes by.
  const MeatGoldDB& NextMeatForGold() const;
  const MeatEggDB& NextMeatForCandy() const;
  double GetShopMeatGoldCost() const { return NextMeatForGold().Cost; }
  // For the two items on the cooker's plates, or for a dish that takes `baseMinutes` without inventions.
  TimeSpan CookTime() const;
  TimeSpan CookTime(float baseMinutes) const;
  static int GetCandyForCookTime(TimeSpan remaining);
  float GetChanceSumEquipItem(const std::vector<int>& ids) const;
  // The weighted draw of an item among `candidates`, by their drop chances, which cooking and looting share.
  // It reseeds the game's random source from the clock. -1 when there is no candidate.
  int PickEquipItem(std::vector<int> candidates) const;
  // Among every item of at least that grade, whatever the stage.
  int PickEquipItemOfGrade(int minGrade) const;
  Color GetBeastGradeColor(int id) const;
  double GetOfflineGold(double minutes) const;

  // ---- String ids of the upgrade screens; 0 where there is none (GameDataStrings.cpp) ----

  static int GetStringIDLobbyFuncItemName(eLobbyStatus type);
  static int GetStringIDLobbyFuncValueName(eLobbyStatus type);
  static int GetStringIDLobbyFuncValueUnit(eLobbyStatus type);
  static int GetStringIDLobbyFuncDescript(eLobbyStatus type);
  static int GetStringIDLobbyFuncNext(eLobbyStatus type);
  static int GetStringIDBattleFuncItemName(eBattleItem type);
  static int GetStringIDBattleFuncValueName(eBattleItem type);
  static int GetStringIDBattleFuncValueUnit(eBattleItem type);
  static int GetStringIDBattleFuncDescript(eBattleItem type);
  static int GetStringIDBattleFuncNext(eBattleItem type);

  // ---- The tables' readers, for ParseTables ----

  using Rows = std::vector<TableRow>;

  void SetWreckTable(const Rows& rows);
  void SetBeastTable(const Rows& rows);
  void SetMutantTable(const Rows& rows);
  void SetEquipItemTable(const Rows& rows);
  void SetBattleFactorTable(const Rows& rows);
  void SetCriChanceGoldTable(const Rows& rows);
  void SetBattleFactorGemTable(const Rows& rows);
  void SetCriChanceGemTable(const Rows& rows);
  void SetCreatorTable(const Rows& rows);
  void SetCreatorAutoTable(const Rows& rows);
  void SetLobbySpaceTable(const Rows& rows);
  void SetCreatorUpgradeTable(const Rows& rows);
  void SetUpgradeChanceTable(const Rows& rows);
  void SetAccountTable(const Rows& rows);
  void SetMeatGoldTable(const Rows& rows);
  void SetMeatEggTable(const Rows& rows);
  void SetShopTable(const Rows& rows);
  void SetQuestTable(const Rows& rows);
  void SetInventionTable(const Rows& rows);
  void SetLocalizeTable(const Rows& rows);

 private:
  static inline Broadcaster<>::MIC onGameSpeedSetMIC;

  // Speeds, in tenths.
  static constexpr int gameSpeedBuffRatioDefault = 10;
  static constexpr int gameSpeedBuffRatioSupplyBox = 4;
  static constexpr int gameSpeedBuffRatioPurchase = 5;
  static constexpr int gameSpeedBuffRatioAD = 5;
  static constexpr int gameSpeedBuffRatioStage = 5;
  static constexpr int gameSpeedBuffRatioStageStandard = 100;  // the cleared stage that earns its speed-up
  static constexpr float supplyBoxShowChance = 0.333333f;

  // A row of any upgrade's level table.
  struct UpgradeLevel {
    double value;
    double cost;
  };

  // Nothing for a type without a table, or a level without a row.
  std::optional<UpgradeLevel> findLevel(eLobbyStatus type, int level) const;
  std::optional<UpgradeLevel> findLevel(eBattleItem type, int level) const;
  // The same, but it throws.
  template <class Upgrade>
  UpgradeLevel levelOf(Upgrade type, int level) const;

  void reloadBattleStatus();
  void reloadLobbyStatus();

  // To the nearest whole one.
  static TimeSpan toMilliseconds(double seconds);
};

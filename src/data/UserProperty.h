// The player's whole state. Everybody reads and changes its fields directly; the next save stores them.
// InitializeUserProperty fills the containers once the tables are read, and LoadUserProperty follows it.
//
// The operations are split by topic over the UserProperty*.cpp files. The save's format is in data/save/.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "data/BeastData.h"
#include "data/BossClear.h"
#include "data/EquipData.h"
#include "data/OptionData.h"
#include "data/PropertyIO.h"
#include "data/UserInventData.h"
#include "data/eBattleItem.h"
#include "data/eCoolTime.h"
#include "data/eLobbyStatus.h"
#include "data/eQuest.h"
#include "data/eStageType.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Json.h"

class UserProperty {
 public:
  // Upgrades and the lobby

  static inline Dictionary<eLobbyStatus, int> LobbyFuncLevel;
  static inline Dictionary<eBattleItem, int> BattleFuncLevel;
  static inline Dictionary<eInvent, UserInventData> InventLevel;
  static inline Dictionary<eQuest, int> QuestLevel;
  static inline int CreatorStack = 0;            // beasts waiting in the creator
  static inline double OverClockRemainTime = 0;  // seconds
  static inline int64_t OverClockExecuteCount = 0;
  static inline bool ActiveAutoUnion = true;
  static inline bool ActiveAutoCreate = true;
  static inline bool ActiveCreatorUpgrade = false;
  // x and y where the creator was last put; empty until it has been.
  static inline std::vector<float> CreatorPlace;

  // Beasts

  static inline Dictionary<int, bool> BeastBookRewardPayRecord;  // by species
  static inline double BeastGoldPerMinute = 50;                  // a moving average, which prices time away
  static inline std::vector<BeastDataPtr> BeastInLobby;
  static inline Dictionary<int, BeastDataPtr> BeastSlots;  // only the occupied ones of lane slots 0 to 4
  static inline std::deque<BeastDataPtr> BeastEscQueue;    // on their way back; saved as lobby beasts
  static inline uint64_t BeastSummonCount = 0;
  static inline uint64_t BeastUnionCount = 0;
  static inline int BeastKnownMaxID = 0;
  static inline Dictionary<int, bool> BeastKnownDic;
  static inline Dictionary<int, int> BeastLevel;  // a mutant's entry mirrors its species'
  static inline uint64_t SerialBeast = 0;         // the last one given

  // Equipment

  static inline int EquipUnlockInvenSlotCount = 0;
  static inline std::vector<EquipDataPtr> EquipList;
  static inline double EquipLastCookTotalTime = 0;  // seconds
  static inline uint64_t EquipLootCount = 0;
  static inline uint64_t EquipCookCount = 0;
  static inline bool IsStartCook = false;

  // Stage, account and score

  static inline int64_t CurrentStage = 0;
  static inline int64_t MaxClearStage = 0;
  static inline int64_t CompositeCount = 0;
  static inline int UseSupportFireCount = 0;
  static inline double AccountEXP = 0;         // towards the next level
  static inline double StackedAccountEXP = 0;  // ever earned
  static inline int AccountLevel = 0;
  static inline std::deque<int> AccountLevelUpQueue;  // levels whose window is still to be shown
  static inline std::deque<int> NewBeastQueue;        // and beast ids likewise
  static inline std::vector<BossClear> BossClearInfos;
  static inline int Tutorial = -1;  // an eTutorial
  static inline bool IsClearedTutorialCreatorSelector = false;
  static inline int ClearAllStage = -1;  // 1 once the ending has been seen
  static inline Dictionary<int, bool> BossRewardPayRecord;
  static inline float TimeAttackElapsedTime = -1;

  // Wallets and purchases

  static inline PropertyIODouble Gold;
  static inline PropertyIO Candy;
  static inline PropertyIO Meat;
  static inline std::vector<std::string> PurchasedPackages;
  static inline std::vector<std::string> PurchasedGrowthPackages;
  // The table rows that price the next meat purchases.
  static inline int BuyGoodsCountMeatEgg = 0;
  static inline int BuyGoodsCountMeatGold = 1;
  static inline bool BuyRemoveAD = false;
  static inline int IAPTimes = 0;
  static inline int FirstIAPDay = 0;
  static inline int LoginDays = 0;
  static inline std::string FirstLoginDay;
  static inline int EnableFirstIAP = 1;  // 0 once the first-purchase pack is bought
  static inline bool Event_EggMeat_181214 = false;
  static inline bool Event_EggMeat_190122 = false;
  static inline bool Event_EggMeat_190214 = false;
  static inline bool Event_EggMeat_190419 = false;

  // Times, in UTC

  static inline DateTime LastSavedTime;  // time away is measured from here
  static inline DateTime LastBackupedTime;
  static inline Dictionary<eCoolTime, DateTime> CoolTimeFinishDic;
  static inline DateTime ShopSpeedBuffFinishTime;

  // Options. All but BackupSlot live in PhoneInfo's "Config" file, not in the save.

  static inline int BackupSlot = -1;
  static inline int BGM = kDefaultOptions.BGM;
  static inline int SFX = kDefaultOptions.SFX;
  static inline int Frame = kDefaultOptions.Frame;
  static inline bool PreventSleep = kDefaultOptions.PreventSleep;
  static inline bool PushNotice = kDefaultOptions.PushNotice;
  static inline bool DidRating = kDefaultOptions.DidRating;
  static inline bool AllowHaptic = kDefaultOptions.AllowHaptic;

  static OptionData Options() { return {BGM, SFX, Frame, PreventSleep, DidRating, PushNotice, AllowHaptic}; }

  // State

  // One entry for each beast, upgrade, quest, cool time and boss. A second call throws.
  static void InitializeUserProperty();

  static eStageType CurStageType();
  static bool IsBossStage() { return CurStageType() != eStageType::NormalStage; }
  // The current stage's record, or else the last one.
  static BossClear* GetCurStageBeforeBossClearInfo();
  static bool IsOnTutorial() { return Tutorial < 2000; }
  static bool HasEndingBuff() { return ClearAllStage == 1; }

  // Raises BeastKnownMaxID to the highest known id.
  static void SetBeastKnownMaxID();
  // True when the beast was not known before.
  static bool SetBeastDiscovery(int beastID);
  static bool IsSkillUseLevel(int beastID);
  static int GetSumBeastLevel();
  static int GetQuestKnownMutantCount();

  // The stack stays between 0 and the creator's maximum.
  static void AddBeastStack(int count);
  static void AddBeastStackForTime(TimeSpan duration);
  static void AddBeastStackForSleepTime();

  // Cool times. They follow the calendar, also while the game is paused or closed.

  static void SetStartCoolTime(eCoolTime type, bool requestSave);
  // Negative once it has ended, and never more than the full span.
  static TimeSpan GetRemainCoolTime(eCoolTime type);
  static bool IsUnderCoolTime(eCoolTime type);
  // 1 at the end. A shortened cool time starts above 0.
  static float GetRemainCoolTimeRate(eCoolTime type);
  static TimeSpan GetRemainShopSpeedBuffTime();
  static bool IsRemainShopSpeedBuff();
  static bool IsMaxShopSpeedBuff();

  // Requests. Each answers whether it succeeded; one that cannot be paid or is at its maximum changes
  // nothing.

  struct InventPick {
    eInvent pickedItem;
    bool isFirstPick;
  };

  static bool RequestBeastLevelUp(int beastID);
  static bool CheckBeastCanLevelUp(int beastID);
  static bool RequestCreateLevelUp(eLobbyStatus type);
  // This and CheckBattleCanLevelUp ask only whether the wallet covers the price.
  static bool CheckCreateCanLevelUp(eLobbyStatus type);
  static bool RequestBattleLevelUp(eBattleItem type);
  static bool CheckBattleCanLevelUp(eBattleItem type, bool& isGold);
  static std::optional<InventPick> RequestInventPickUp();
  // The inventions at their maximum.
  static std::vector<eInvent> GetInventExceptPickList();
  // The owned inventions, the longest untouched first.
  static std::vector<eInvent> GetInventListTimeOrder();
  static bool RequestEquipInvenSlotUnlock();
  static bool RequestGetQuestReward(eQuest quest);
  static bool RequestShopBuyMeatEgg(const std::string& productID);
  static bool RequestShopBuyMeatGold(const std::string& productID);
  static bool RequestShopBuySpeedBuff(const std::string& productID);

  // Saving and loading

  static constexpr auto SAVE_KEY = "pellowick_Tumbrelix";
  // The save that a cloud download replaced.
  static constexpr auto BACKUP_KEY = "dlteiioez_Wazppzirl_Rcfvtf";
  // Saves that could not be loaded are kept under this with 1, 2, ... after it.
  static constexpr auto DAMAGED_KEY = "DamagedSave";

  static inline std::string LoadedSaveVersion;
  // True once the state is there and every notice of the load has been answered.
  static inline bool IsLoadProcessFinished = false;

  // For a launcher that has a save to put into the store: the load calls this first.
  static inline Action BeforeLoad;

  // The local save, or else the cloud archive's, or else a new player. It always comes to an end.
  static void LoadUserProperty();
  // Loads that text, or the local save for an empty one. False, with the state untouched, when it is damaged.
  static bool LoadLocalData(const std::string& cloudData);
  // The end of a load that found a save: the repairs, the compensations and the one save.
  static void FinishLoad();
  static void SetUserToNewPlayer();

  static void SaveData(bool saveCurrentTime, bool uploadToCloud);
  // The plain save, as it would be written now.
  static Json GetSaveObject();
  // The version that saves carry: never below the one that was loaded.
  static int LoadedSaveVersionInt();
  static void SetDisableSave() { enableSave = false; }
  static void SetEnableSave() { enableSave = true; }

  // The manual cloud save

  // The last saved text, with the figures by which the player will recognise it.
  static std::string GetSaveDataMetaForCloud();
  // Takes in a downloaded summary. False unless its figures read and its save would load.
  static bool LoadCloudData(const std::string& cloudData);
  // Lets the player choose between that copy and this game. The caller has paused and switched saving off.
  static void LoadUserPropertyFromCloud(const std::string& dataFromCloud);
  // False, with the local save as it was, when the store cannot be written.
  static bool SaveCloudDataToLocal();
  static void OnCancelCloudDownload();

  // Gifts of past events, each behind a popup whose button grants it and then calls `onOkay`.

  static void EventReward181214(Action onOkay, int loadedVersion, bool isNewPlayer);
  static void EventReward190122(Action onOkay, int loadedVersion, bool isNewPlayer);
  static void EventReward190214(Action onOkay, int loadedVersion, bool isNewPlayer);
  static void EventReward190419(Action onOkay, int loadedVersion, bool isNewPlayer);

 private:
  static void setSpeciesLevel(int beastID, int level);
  // The cloud summary. Every save writes its "SaveData", and a download replaces it whole.
  static Dictionary<std::string, std::string>& dataForCloudDic();

  static inline bool enableSave = true;
  static inline int cachedSaveVersionInt = -1;
};

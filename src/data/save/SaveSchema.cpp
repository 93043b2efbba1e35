#include "data/save/SaveSchema.h"

#include <algorithm>

#include "data/BuildInfo.h"
#include "data/EquipPlace.h"
#include "data/GameData.h"
#include "data/GameHostData.h"
#include "data/UserProperty.h"
#include "data/eTutorial.h"
#include "data/save/SchemaVersion.h"
#include "engine/base/Clock.h"

namespace {

using U = UserProperty;
using enum eDataKey;

// The rules that a loaded value must meet. They cover what indexes a table and is not repaired afterwards,
// and no more: a rule that the game itself can break would cost somebody a good save.

const GameData& Tables() { return *GameHost::GameDB; }

using save::Rule;

// Longer than any text that the game writes: a date, a product's id.
constexpr size_t kLongestText = 256;
// Far beyond the gold of the last stage, and yet a number that the top bar can show.
constexpr double kMostGold = 1e30;

constexpr auto Between(int64_t lowest, int64_t highest = kMaxLongValue) {
  return Rule{[=](int64_t number) { return number >= lowest && number <= highest; },
              [=](auto number, const auto&) {
                return static_cast<decltype(number)>(std::clamp<int64_t>(number, lowest, highest));
              }};
}

// For a wallet's total, up to its cap. What is not a number, or cannot be read at all, is brought to 0.
template <class T>
struct Worth {
  T most;

  bool operator()(T amount) const { return amount >= 0 && amount <= most; }
  T Nearest(T amount, const auto&) const { return amount > 0 ? std::min(amount, most) : T{0}; }
  static T Fallback() { return T{0}; }
};

// A stage that is not one, known only once the furthest is: the one after the furthest cleared.
constexpr int kStageAfterFurthest = 0;

struct Stage {
  bool operator()(int stage) const { return stage >= 1 && stage <= GameHost::MAX_OPEN_STAGE_NUMBER; }
  int Nearest(int stage, int) const {
    return stage > GameHost::MAX_OPEN_STAGE_NUMBER ? GameHost::MAX_OPEN_STAGE_NUMBER : kStageAfterFurthest;
  }
  static int Fallback() { return kStageAfterFurthest; }
};

void SetFurthestStage(int stage) {
  U::MaxClearStage = stage;
  if (U::CurrentStage == kStageAfterFurthest) {
    U::CurrentStage = std::clamp(stage + 1, 1, GameHost::MAX_OPEN_STAGE_NUMBER);
  }
}

// An element that breaks the rule is left out.
auto Each(auto isSound) {
  return Rule{[=](const auto& items) { return std::ranges::all_of(items, isSound); },
              [=](auto items, const auto&) {
                std::erase_if(items, [&](const auto& item) { return !isSound(item); });
                return items;
              }};
}

// An entry that breaks the rule takes what a new player has there, or is left out.
auto EachEntry(auto isSound) {
  return Rule{[=](const auto& entries) {
                return std::ranges::all_of(
                    entries, [&](const auto& entry) { return isSound(entry.first, entry.second); });
              },
              [=](auto entries, const auto& fallback) {
                for (const auto& key : entries.Keys()) {
                  if (isSound(key, entries.At(key))) continue;
                  const auto* instead = fallback.Find(key);
                  if (instead && isSound(key, *instead)) {
                    entries.Set(key, *instead);
                  } else {
                    entries.Remove(key);
                  }
                }
                return entries;
              }};
}

bool IsShortText(const std::string& text) { return text.size() <= kLongestText; }

bool IsBeastID(int id) { return Tables().BeastDic.Contains(id); }
bool IsBeast(const BeastDataPtr& beast) { return IsBeastID(beast->ID); }
bool IsLaneEntry(int slot, const BeastDataPtr& beast) {
  return Tables().LaneSlotUnlockStageDic.Contains(slot) && IsBeast(beast);
}
bool IsKnownEntry(int id, bool isKnown) { return !isKnown || IsBeastID(id); }
bool IsBeastLevel(int id, int level) {
  return U::BeastLevel.Contains(id) && Between(0, Tables().BeastMaxLevel)(level);
}
bool IsQuestLevel(eQuest quest, int level) { return Tables().QuestDic.At(quest).Value.Contains(level); }
bool IsAccountLevel(int level) { return Tables().AccountDic.Contains(level); }

const auto AccountLevel = Rule{IsAccountLevel, [](int level, int) {
                                 const auto levels = Tables().AccountDic.Keys();
                                 return std::clamp(level, std::ranges::min(levels), std::ranges::max(levels));
                               }};

bool IsInvention(eInvent type, const UserInventData& invention) {
  return Tables().InventionDic.At(type).Value.Contains(invention.Level);
}

// An episode that is not one goes on with the next that is.
const auto Episode = Rule{[](int episode) { return engine::IsDefined(static_cast<eTutorial>(episode)); },
                          [](int episode, int) {
                            for (eTutorial next : engine::EnumValues<eTutorial>()) {
                              if (static_cast<int>(next) >= episode) return static_cast<int>(next);
                            }
                            return static_cast<int>(eTutorial::LastEpisode);
                          }};

bool IsEquipment(const EquipDataPtr& item) {
  using namespace equip_place;
  const int place = item->Place;
  const bool isPlace = Between(kFirstInventory, EquipData::kInventorySlots)(place) ||
                       Between(kFirstSet, kLastSet)(place) || Between(kCooked, kPlateB)(place) ||
                       place == kTrash || place == kEmergency;
  return isPlace && item->Level >= 0;
}

// Every boss stage, cleared as the records have it.
const auto EveryBoss = Rule{
    [](const std::vector<BossClear>& records) {
      return std::ranges::all_of(BossClear::CreateBossClearContainer(), [&](const BossClear& boss) {
        return std::ranges::count(records, boss.Stage, &BossClear::Stage) > 0;
      });
    },
    [](const std::vector<BossClear>& records, const auto&) {
      auto bosses = BossClear::CreateBossClearContainer();
      for (BossClear& boss : bosses) {
        boss.IsClear = std::ranges::any_of(
            records, [&](const BossClear& record) { return record.Stage == boss.Stage && record.IsClear; });
      }
      return bosses;
    }};

// A save whose time cannot be read counts as made now, so that no time away is paid for.
struct SavedNow {
  bool operator()(DateTime) const { return true; }
  static DateTime Fallback() { return engine::Clock::UtcNow(); }
};

// The versions

// Beasts that are walking back from the battle will wake up in the lobby.
Json GetBeastInLobbyData() {
  auto beasts = U::BeastInLobby;
  beasts.insert(beasts.end(), U::BeastEscQueue.begin(), U::BeastEscQueue.end());
  return save::Write(beasts);
}

Json GetBeastSlotData() { return save::WriteSlots(U::BeastSlots); }

// The fourth support button is ready again after every load.
Dictionary<eCoolTime, DateTime> SavedCoolTimes() {
  auto finishTimes = U::CoolTimeFinishDic;
  finishTimes.Remove(eCoolTime::BattleAssistD);
  return finishTimes;
}

void RestoreCoolTimes(const Dictionary<eCoolTime, DateTime>& finishTimes) {
  for (const auto& [type, finish] : finishTimes) U::CoolTimeFinishDic.Set(type, finish);
}

struct SaveLoad_Ver_0_001 : SchemaVersion {
  SaveLoad_Ver_0_001() {
    Required(Lobby_FuncLevel, U::LobbyFuncLevel);
    Required(Lobby_CreatorStack, U::CreatorStack);
    Required(Beast_BeastLobby, U::BeastInLobby, Each(IsBeast)).write = GetBeastInLobbyData;
    Required(Beast_BeastSlots, U::BeastSlots, EachEntry(IsLaneEntry)).write = GetBeastSlotData;
    Required(Beast_BeastFirmKnown, U::BeastKnownDic, EachEntry(IsKnownEntry));
    Required(Beast_BeastFirmLevel, U::BeastLevel, EachEntry(IsBeastLevel));
    Required(Property_BeastLastSerial, U::SerialBeast);
    Total(Property_Gold, U::Gold, kMostGold);
    Total(Property_Candy, U::Candy, kMaxLongValue);
    Total(Property_Meat, U::Meat, kMaxLongValue);
    Optional(Property_PurchasedPackage, U::PurchasedPackages, Each(IsShortText));
    Required(Property_RemoveAD, U::BuyRemoveAD);
    Required(Property_Tutorial, U::Tutorial, Episode);
    Required(Score_CurrentStage, U::CurrentStage, Stage{});
    Required(Score_CompositeCount, U::CompositeCount);
    Required(Time_SavedTime, U::LastSavedTime, SavedNow{});
    Required(Time_LastBackupedTime, U::LastBackupedTime);
    Required(Option_BackupSlot, U::BackupSlot);
    Required(Battle_FuncLevel, U::BattleFuncLevel);
    Required(Invent_Level, U::InventLevel, EachEntry(IsInvention));
    Required(Quest_Level, U::QuestLevel, EachEntry(IsQuestLevel));
    Required(Lobby_OverClockRemainTime, U::OverClockRemainTime);
    Required(Lobby_OverClockExecuteCount, U::OverClockExecuteCount);
    Optional(Lobby_ActiveAutoUnion, U::ActiveAutoUnion);
    Optional(Lobby_ActiveAutoCreate, U::ActiveAutoCreate);
    Required(Beast_BookRewardPayRecord, U::BeastBookRewardPayRecord);
    Required(Beast_BeastGoldPerMinute, U::BeastGoldPerMinute);
    Required(Beast_SummonCount, U::BeastSummonCount);
    Required(Beast_UnionCount, U::BeastUnionCount);
    Required(Equip_UnlockInventSlotCount, U::EquipUnlockInvenSlotCount,
             Between(0, EquipData::kInventorySlots));
    Required(Equip_EquipList, U::EquipList, Each(IsEquipment));
    Required(Equip_LastCookTotalTime, U::EquipLastCookTotalTime);
    Required(Equip_LootCount, U::EquipLootCount);
    Required(Equip_CookCount, U::EquipCookCount);
    // After the current stage, which a mending load may have left to it.
    Property(
        Score_MaxClearStage, [] { return U::MaxClearStage; }, SetFurthestStage,
        Between(0, GameHost::MAX_OPEN_STAGE_NUMBER));
    Required(Score_UseSupportFireCount, U::UseSupportFireCount);
    Required(Score_AccountEXP, U::AccountEXP);
    Required(Score_StackedAccountEXP, U::StackedAccountEXP);
    Required(Score_AccountLevel, U::AccountLevel, AccountLevel);
    Required(Score_AccountLevelUpQueue, U::AccountLevelUpQueue, Each(IsAccountLevel));
    Required(Score_NewBeastQueue, U::NewBeastQueue, Each(IsBeastID));
    Required(Score_BossClearInfo, U::BossClearInfos, EveryBoss);
    Required(Time_ShopSpeedBuffFinishTime, U::ShopSpeedBuffFinishTime);
    Property(Time_CoolTimeFinishDic, SavedCoolTimes, RestoreCoolTimes, kAnyValue);
    // The loaded version is only noted here. Asking for the version to write would settle it too early.
    Property(
        SaveFileVersion, [] { return BuildInfo::BundleVersion; },
        [](int version) { U::LoadedSaveVersion = std::to_string(version); }, kAnyValue)
        .write = U::LoadedSaveVersionInt;
    Optional(Login_Days, U::LoginDays);
    Optional(First_Login_Day, U::FirstLoginDay, IsShortText);
    Optional(First_IAP_Day, U::FirstIAPDay);
    Optional(IAP_Times, U::IAPTimes);
    Optional(EnableFirstIAP, U::EnableFirstIAP);
  }

  // A wallet's buckets are not saved.
  template <class Amount>
  void Total(eDataKey key, Wallet<Amount>& wallet, Amount most) {
    Member& member = Property(
        key, [&wallet] { return wallet.Value(); }, [&wallet](Amount total) { wallet.SetValue(total); },
        Worth<Amount>{most});
    // A whole number too large to be read is still more than the cap, as a real one is.
    if constexpr (std::integral<Amount>) {
      member.mend = [&wallet, most, mend = member.mend](const Json* json) -> Action {
        if (json && json->is_number() && json->get<double>() >= static_cast<double>(most)) {
          return [&wallet, most] { wallet.SetValue(most); };
        }
        return mend(json);
      };
    }
  }
};

struct SaveLoad_Ver_0_002 : SchemaVersion {
  SaveLoad_Ver_0_002() { Defaulted(Equip_IsStartCook, U::IsStartCook, false); }
};

struct SaveLoad_Ver_0_003 : SchemaVersion {
  SaveLoad_Ver_0_003() {
    Defaulted(Property_BuyGoodsCountMeatEgg, U::BuyGoodsCountMeatEgg, 0, Between(0));
    Defaulted(Property_BuyGoodsCountMeatGold, U::BuyGoodsCountMeatGold, 1, Between(1));
  }
};

struct SaveLoad_Ver_0_004 : SchemaVersion {
  SaveLoad_Ver_0_004() {
    // Before the switch existed, a bought upgrade was always on.
    Required(Lobby_ActiveCreatorUpgrade, U::ActiveCreatorUpgrade).whenAbsent = [] {
      U::ActiveCreatorUpgrade = U::LobbyFuncLevel.At(eLobbyStatus::CreatorUpgrade) >= 1;
    };
  }
};

struct SaveLoad_Ver_0_005 : SchemaVersion {
  static constexpr int DEFAULT_CLEAR_ALL_STAGE = -1;

  SaveLoad_Ver_0_005() { Defaulted(Property_ClearAllStage, U::ClearAllStage, DEFAULT_CLEAR_ALL_STAGE); }
};

struct SaveLoad_Ver_0_006 : SchemaVersion {
  SaveLoad_Ver_0_006() {
    Optional(Property_PurchasedGrowthPackage, U::PurchasedGrowthPackages, Each(IsShortText));
  }
};

struct SaveLoad_Ver_0_007 : SchemaVersion {
  SaveLoad_Ver_0_007() {
    Defaulted(Property_IsClearedTutorialCreatorSelector, U::IsClearedTutorialCreatorSelector, false);
  }
};

struct SaveLoad_Ver_0_008 : SchemaVersion {
  SaveLoad_Ver_0_008() { Defaulted(Event_EggMeat_181214, U::Event_EggMeat_181214, false); }
};

struct SaveLoad_Ver_0_009 : SchemaVersion {
  SaveLoad_Ver_0_009() { Defaulted(Time_TimeAttackElapsedTime, U::TimeAttackElapsedTime, -1); }
};

struct SaveLoad_Ver_0_010 : SchemaVersion {
  SaveLoad_Ver_0_010() { Optional(Property_BossRewardPayRecord, U::BossRewardPayRecord); }
};

struct SaveLoad_Ver_0_011 : SchemaVersion {
  SaveLoad_Ver_0_011() { Defaulted(Event_EggMeat_190122, U::Event_EggMeat_190122, false); }
};

struct SaveLoad_Ver_0_013 : SchemaVersion {
  SaveLoad_Ver_0_013() { Defaulted(Event_EggMeat_190214, U::Event_EggMeat_190214, false); }
};

struct SaveLoad_Ver_0_014 : SchemaVersion {
  SaveLoad_Ver_0_014() { Defaulted(Event_EggMeat_190419, U::Event_EggMeat_190419, false); }
};

struct SaveLoad_Ver_0_015 : SchemaVersion {
  SaveLoad_Ver_0_015() {
    Defaulted(Lobby_CreatorPlace, U::CreatorPlace, {},
              [](const std::vector<float>& place) { return place.empty() || place.size() == 2; });
  }
};

template <class... Versions>
std::vector<const ISaveLoadByVersion*> OneOfEach() {
  static const std::tuple<Versions...> versions;
  return {&std::get<Versions>(versions)...};
}

}  // namespace

const std::vector<const ISaveLoadByVersion*>& saveLoadByVersions() {
  static const auto versions =
      OneOfEach<SaveLoad_Ver_0_001, SaveLoad_Ver_0_002, SaveLoad_Ver_0_003, SaveLoad_Ver_0_004,
                SaveLoad_Ver_0_005, SaveLoad_Ver_0_006, SaveLoad_Ver_0_007, SaveLoad_Ver_0_008,
                SaveLoad_Ver_0_009, SaveLoad_Ver_0_010, SaveLoad_Ver_0_011, SaveLoad_Ver_0_013,
                SaveLoad_Ver_0_014, SaveLoad_Ver_0_015>();
  return versions;
}

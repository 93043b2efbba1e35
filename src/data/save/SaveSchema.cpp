#include "data/save/SaveSchema.h"

#include <algorithm>

#include "core/GameHost.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "data/save/SchemaVersion.h"
#include "lobby/equip/EquipPlace.h"
#include "meta/tutorial/eTutorial.h"

namespace {

using U = UserProperty;
using enum eDataKey;

// The rules that a loaded value must meet. They cover what indexes a table and is not repaired afterwards,
// and no more: a rule that the game itself can break would cost somebody a good save.

const GameData& Tables() { return *GameHost::GameDB; }

constexpr auto Between(int64_t lowest, int64_t highest = kMaxLongValue) {
  return [=](int64_t number) { return number >= lowest && number <= highest; };
}

auto Each(auto isSound) {
  return [=](const auto& items) { return std::ranges::all_of(items, isSound); };
}

auto EachEntry(auto isSound) {
  return Each([=](const auto& entry) { return isSound(entry.first, entry.second); });
}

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

bool IsInvention(eInvent type, const UserInventData& invention) {
  return Tables().InventionDic.At(type).Value.Contains(invention.Level);
}

bool IsEpisode(int episode) { return engine::IsDefined(static_cast<eTutorial>(episode)); }

bool IsEquipment(const EquipDataPtr& item) {
  using namespace equip_place;
  const int place = item->Place;
  const bool isPlace = Between(kFirstInventory, EquipData::kInventorySlots)(place) ||
                       Between(kFirstSet, kLastSet)(place) || Between(kCooked, kPlateB)(place) ||
                       place == kTrash || place == kEmergency;
  return isPlace && item->Level >= 0;
}

bool HasEveryBoss(const std::vector<BossClear>& records) {
  return std::ranges::all_of(BossClear::CreateBossClearContainer(), [&](const BossClear& boss) {
    return std::ranges::count(records, boss.Stage, &BossClear::Stage) > 0;
  });
}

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
    Total(Property_Gold, U::Gold);
    Total(Property_Candy, U::Candy);
    Total(Property_Meat, U::Meat);
    Optional(Property_PurchasedPackage, U::PurchasedPackages);
    Required(Property_RemoveAD, U::BuyRemoveAD);
    Required(Property_Tutorial, U::Tutorial, IsEpisode);
    Required(Score_CurrentStage, U::CurrentStage, Between(1, GameHost::MAX_OPEN_STAGE_NUMBER));
    Required(Score_CompositeCount, U::CompositeCount);
    Required(Time_SavedTime, U::LastSavedTime);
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
    Required(Score_MaxClearStage, U::MaxClearStage, Between(0, GameHost::MAX_OPEN_STAGE_NUMBER));
    Required(Score_UseSupportFireCount, U::UseSupportFireCount);
    Required(Score_AccountEXP, U::AccountEXP);
    Required(Score_StackedAccountEXP, U::StackedAccountEXP);
    Required(Score_AccountLevel, U::AccountLevel, IsAccountLevel);
    Required(Score_AccountLevelUpQueue, U::AccountLevelUpQueue, Each(IsAccountLevel));
    Required(Score_NewBeastQueue, U::NewBeastQueue, Each(IsBeastID));
    Required(Score_BossClearInfo, U::BossClearInfos, HasEveryBoss);
    Required(Time_ShopSpeedBuffFinishTime, U::ShopSpeedBuffFinishTime);
    Property(Time_CoolTimeFinishDic, SavedCoolTimes, RestoreCoolTimes, kAnyValue);
    // The loaded version is only noted here. Asking for the version to write would settle it too early.
    Property(
        SaveFileVersion, [] { return 0; },
        [](int version) { U::LoadedSaveVersion = std::to_string(version); }, kAnyValue)
        .write = U::LoadedSaveVersionInt;
    Optional(Login_Days, U::LoginDays);
    Optional(First_Login_Day, U::FirstLoginDay);
    Optional(First_IAP_Day, U::FirstIAPDay);
    Optional(IAP_Times, U::IAPTimes);
    Optional(EnableFirstIAP, U::EnableFirstIAP);
  }

  // A wallet's buckets are not saved.
  template <class Amount>
  void Total(eDataKey key, Wallet<Amount>& wallet) {
    Property(
        key, [&wallet] { return wallet.Value(); }, [&wallet](Amount total) { wallet.SetValue(total); },
        kAnyValue);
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
  SaveLoad_Ver_0_006() { Optional(Property_PurchasedGrowthPackage, U::PurchasedGrowthPackages); }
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

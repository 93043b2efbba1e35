/*
 * Runs whole saves through the loader and compares what the static UserProperty state writes back
 * out. Most tests patch a new player's JSON, load the result and read the state again with
 * GetSaveObject. That state outlives each call, so the steps inside a test depend on their order:
 * a successful load changes the state and writes to Store, and a refused one must do neither. A
 * strict load refuses a save with a broken rule, while save::TryLoad with its second argument true
 * mends it and reports what it changed.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "core/pages/BuildInfo.h"
#include "data/save/SaveText.h"
#include "support/GameDataTest.h"

using engine::Store;
using testing::HasSubstr;
using U = UserProperty;

namespace {

// Gives each test a new player and a copy of that player's save, the baseline that patches start
// from and that untouched state is compared with.
class SaveFormat : public GameDataTest {
 protected:
  SaveFormat() {
    // Pinned because the mending test expects a save without a readable version to count as
    // version 1058.
    BuildInfo::BundleVersion = 1058;
    U::InitializeUserProperty();
    U::SetUserToNewPlayer();
    // Taken after the reset to a new player, since a snapshot made earlier would hold whatever
    // state came before.
    fresh = U::GetSaveObject();
  }

  // A new player's save with some members replaced, and those set to null taken out.
  Json With(std::string_view members) const {
    Json save = fresh;
    // A merge patch goes into objects but replaces arrays whole. {"Lobby_FuncLevel": {"Space": 3}}
    // changes Space and keeps the other levels, while a patched Beast_BeastLobby loses its former
    // entries.
    save.merge_patch(Json::parse(members));
    return save;
  }

  Json fresh;
};

// Every member differs from a new player's, and no two of a kind are alike.
constexpr auto kVeteran = R"({
  "Lobby_FuncLevel": {"Space": 3}, "Lobby_CreatorStack": 2, "Battle_FuncLevel": {"CandyPower": 4},
  "Beast_BeastLobby": [{"Serial": 18446744073709551615, "ID": 1000021, "IsLock": true, "Stamina": 0.1, "LobbyGridX": 4, "LobbyGridY": -1}],
  "Beast_BeastSlots": {"4": {"Serial": 7, "ID": 1000010, "IsLock": false, "Stamina": 120}},
  "Beast_BeastFirmKnown": {"1000021": true}, "Beast_BeastFirmLevel": {"1000020": 2500, "1000021": 2500},
  "Property_BeastLastSerial": 8, "Property_Gold": 1.2345678901234567e25, "Property_Candy": 9223300000000000000,
  "Property_Meat": 9007199254740993, "Property_PurchasedPackage": ["a \"b\"\n"], "Property_RemoveAD": true,
  "Property_Tutorial": 2000, "Score_CurrentStage": 2000, "Score_CompositeCount": 9,
  "Time_SavedTime": "2025-12-31 23:59:59", "Time_LastBackupedTime": "2020-02-29 01:02:03", "Option_BackupSlot": 10,
  "Invent_Level": {"AddAtk": {"Level": 11, "LastLevelUpTime": "2025-01-01 00:00:01"}}, "Quest_Level": {"Stage": 12},
  "Lobby_OverClockRemainTime": 13.5, "Lobby_OverClockExecuteCount": 5000000000, "Lobby_ActiveAutoUnion": false,
  "Lobby_ActiveAutoCreate": false, "Beast_BookRewardPayRecord": {"1000020": true}, "Beast_BeastGoldPerMinute": 14.25,
  "Beast_SummonCount": 15, "Beast_UnionCount": 16, "Equip_UnlockInventSlotCount": 17,
  "Equip_EquipList": [{"ID": 1910101, "Level": 18, "Place": 101}], "Equip_LastCookTotalTime": 19, "Equip_LootCount": 20,
  "Equip_CookCount": 21, "Score_MaxClearStage": 22, "Score_UseSupportFireCount": 23, "Score_AccountEXP": 2e19,
  "Score_StackedAccountEXP": 3e19, "Score_AccountLevel": 24, "Score_AccountLevelUpQueue": [23, 24],
  "Score_NewBeastQueue": [1000021], "Time_ShopSpeedBuffFinishTime": "2026-02-01 00:00:00",
  "Time_CoolTimeFinishDic": {"EquipCook": "2026-01-01 12:30:00"}, "Login_Days": 25,
  "First_Login_Day": "2025-06-01 00:00:00", "First_IAP_Day": 26, "IAP_Times": 27, "EnableFirstIAP": 0,
  "Equip_IsStartCook": true, "Property_BuyGoodsCountMeatEgg": 28, "Property_BuyGoodsCountMeatGold": 29,
  "Lobby_ActiveCreatorUpgrade": true, "Property_ClearAllStage": 1, "Property_PurchasedGrowthPackage": ["c"],
  "Property_IsClearedTutorialCreatorSelector": true, "Event_EggMeat_181214": true, "Time_TimeAttackElapsedTime": 30.7,
  "Property_BossRewardPayRecord": {"4101301": true}, "Event_EggMeat_190122": true, "Event_EggMeat_190214": true,
  "Event_EggMeat_190419": true, "Lobby_CreatorPlace": [-4.5, 20]})";

TEST_F(SaveFormat, EveryMemberSurvivesARoundTrip) {
  Json veteran = With(kVeteran);
  // Set by index after the patch, because a Score_BossClearInfo array inside kVeteran would
  // replace the whole list instead of changing one entry.
  veteran["Score_BossClearInfo"][3]["IsClear"] = true;
  ASSERT_TRUE(U::LoadLocalData(veteran.dump()));
  // The save has no member for this; it follows from Beast_BeastFirmKnown, where kVeteran marks
  // 1000021 as known.
  EXPECT_EQ(U::BeastKnownMaxID, 1000021);
  // Membership of the battle is not in the beast's own JSON. It comes from where the beast was
  // listed, in the slots or in the lobby.
  EXPECT_TRUE(U::BeastSlots.At(4)->IsBattleMember());
  EXPECT_FALSE(U::BeastInLobby.at(0)->IsBattleMember());

  // The load has saved. Forget it all, and come back by way of the disk.
  const std::string stored = Store::Get(U::SAVE_KEY);
  // The stored text is encrypted, so no member name can be read in it.
  EXPECT_THAT(stored, testing::Not(HasSubstr("Property_Gold")));
  // A successful load saves, so without this the next line would overwrite the veteran in the
  // store with the new player.
  U::SetDisableSave();
  ASSERT_TRUE(U::LoadLocalData(fresh.dump()));
  // Proves that memory holds nothing of the veteran any more; what comes back below has come
  // through the store.
  ASSERT_EQ(U::GetSaveObject(), fresh);
  Store::Load();
  ASSERT_TRUE(U::LoadLocalData(""));

  // Pins the number of members. One added to the format changes it and is a reminder to give
  // kVeteran a value for it too.
  EXPECT_EQ(U::GetSaveObject().size(), 64u);
  // An empty diff means equality, and a failure prints the paths that differ. The values are
  // chosen to show narrowing: 9007199254740993 is 2^53 + 1, which a double would turn into ...992,
  // the serial is the largest unsigned 64-bit number, and 5000000000 does not fit in 32 bits.
  EXPECT_EQ(Json::diff(veteran, U::GetSaveObject()), Json::array());
}

TEST_F(SaveFormat, TheTextHasOneMemberALineAndWholeNumbersStayWhole) {
  // JSON has no spelling for NaN or infinity, so these two figures test that the written text can
  // still be loaded afterwards.
  U::BeastGoldPerMinute = std::nan("");
  U::AccountEXP = HUGE_VAL;
  // This beast is in neither the lobby nor a slot. It has to be saved all the same, and the load
  // at the end finds it in the lobby.
  U::BeastEscQueue.push_back(std::make_shared<BeastData>(1000010, 1, false, 5));
  U::SaveData(true, false);

  const std::string text = save::getDecryptData(Store::Get(U::SAVE_KEY)).value();
  // Pins the tab indentation and the order of members: sorted by name, Battle_FuncLevel would
  // stand before Lobby_FuncLevel.
  EXPECT_THAT(text, testing::StartsWith("{\n\t\"Lobby_FuncLevel\":{\n\t\t\"Space\":0,\n"));
  // Gold is held as a double, yet 50 must be written as 50 and not as 50.0.
  EXPECT_THAT(text, HasSubstr("\n\t\"Property_Gold\":50,\n"));
  EXPECT_THAT(text, testing::Not(HasSubstr("BattleAssistD")));
  // Read as Unix seconds this is 2026-01-01 12:00:00 UTC, the same hour that the mending test
  // expects for the present.
  EXPECT_EQ(Store::Get("LocalArchieveVersion"), "1767268800");

  ASSERT_TRUE(U::LoadLocalData("")) << "a stray figure spoilt the save";
  EXPECT_EQ(U::BeastInLobby.size(), 1u) << "the returning beast wakes in the lobby";
}

TEST_F(SaveFormat, AFirstVersionSaveLoadsWithItsDefaults) {
  // The veteran is loaded first so that a member absent from the old save shows its rule: it
  // either falls back to a default or keeps the veteran's value. Over a new player the two would
  // look alike.
  ASSERT_TRUE(U::LoadLocalData(With(kVeteran).dump()));
  // Mixes older spellings with gaps: gold with an exponent, meat as a string that must become the
  // number 12, and an unknown member that must be ignored. The null makes With drop IAP_Times,
  // which is then expected to keep the veteran's 27.
  Json old = With(R"({"Lobby_FuncLevel": {"CreatorUpgrade": 1}, "Property_Gold": 1E+15, "Property_Meat": "12",
                      "IAP_Times": null, "FromALaterBuild": [1]})");
  // Removes a run of neighbouring members, both named ones included, since std::next steps past
  // Lobby_CreatorPlace.
  old.erase(old.find("Equip_IsStartCook"), std::next(old.find("Lobby_CreatorPlace")));
  ASSERT_TRUE(U::LoadLocalData(old.dump()));

  // The packages, boss rewards and purchase count have no default: they stay as they were.
  const Json expected = With(R"({"Lobby_FuncLevel": {"CreatorUpgrade": 1}, "Lobby_ActiveCreatorUpgrade": true,
      "Property_Gold": 1000000000000000, "Property_Meat": 12, "IAP_Times": 27,
      "Property_PurchasedGrowthPackage": ["c"], "Property_BossRewardPayRecord": {"4101301": true}})");
  EXPECT_EQ(Json::diff(expected, U::GetSaveObject()), Json::array());
}

TEST_F(SaveFormat, ADamagedSaveLeavesTheStateUntouched) {
  // Each patch breaks a rule of an otherwise good save, often by the smallest step. 3000000000 is
  // over the signed 32-bit limit and 1e19 over the signed 64-bit one, account level 1000 is one
  // past the 999 rows of AccountDic, and firm level 2501 is one past the last stamina entry.
  const char* faults[] = {
      R"({"Option_BackupSlot": null})",
      R"({"Battle_FuncLevel": {"CandyPower": null}})",
      R"({"Property_Meat": "plenty"})",
      R"({"Lobby_CreatorStack": 3000000000})",
      R"({"Beast_SummonCount": -1})",
      R"({"Property_Candy": 1e19})",
      R"({"Equip_EquipList": {"a": 1}})",
      R"({"Time_SavedTime": "yesterday"})",
      R"({"Event_EggMeat_190419": []})",
      R"({"Score_CurrentStage": 0})",
      R"({"Score_MaxClearStage": 2001})",
      R"({"Score_AccountLevel": 1000})",
      R"({"Score_AccountLevelUpQueue": [0]})",
      R"({"Score_NewBeastQueue": [7]})",
      R"({"Score_BossClearInfo": []})",
      R"({"Property_Tutorial": 300})",
      R"({"Property_BuyGoodsCountMeatGold": 0})",
      R"({"Quest_Level": {"Stage": 100000}})",
      R"({"Invent_Level": {"AddAtk": {"Level": -1}}})",
      R"({"Invent_Level": {"AddAtk": {"Type": "Wheel"}}})",
      R"({"Beast_BeastFirmLevel": {"1000010": 2501}})",
      R"({"Beast_BeastFirmLevel": {"1000015": 1}})",
      R"({"Beast_BeastFirmKnown": {"1000360": true}})",
      R"({"Beast_BeastSlots": {"5": {"Serial": 1, "ID": 1000010, "IsLock": false, "Stamina": 1}}})",
      R"({"Beast_BeastSlots": {"0": {"Serial": 1, "ID": 5, "IsLock": false, "Stamina": 1}}})",
      R"({"Equip_EquipList": [{"ID": 1910101, "Level": 1, "Place": 21}]})",
      R"({"Equip_UnlockInventSlotCount": 21})",
      R"({"Lobby_CreatorPlace": [1]})",
      R"({"Property_Gold": 1e308})",
      R"({"Property_Meat": -5})",
  };
  // Comparing the state afterwards would miss gold that was set and then put back. The
  // subscription stays for the rest of the test and fails at any change, however short.
  U::Gold.OnChange().Subscribe([](double) { FAIL() << "a trial reached the wallet"; });
  for (const char* fault : faults) {
    Json save = With(kVeteran);
    // The patch drops what it sets to null, so the Option_BackupSlot fault is a save without that
    // member, not one that holds null.
    save.merge_patch(Json::parse(fault));
    EXPECT_FALSE(U::LoadLocalData(save.dump())) << fault;
    // Also what lets the loop go on without a reset: each trial has to start from the new player.
    EXPECT_EQ(U::GetSaveObject(), fresh) << fault;
  }
  // The brackets balance, so this is well-formed JSON nested 200,000 deep. The load must return
  // false and not run out of stack.
  EXPECT_FALSE(U::LoadLocalData(std::string(200'000, '[') + std::string(200'000, ']')));
  Json longText = With(kVeteran);
  longText["First_Login_Day"] = std::string(300, 'x');
  EXPECT_FALSE(U::LoadLocalData(longText.dump()));
  // A load that succeeds writes the save, so a missing key shows that none of the refused ones
  // wrote anything.
  EXPECT_FALSE(Store::Has(U::SAVE_KEY));
}

// When nothing whole is left, a member that breaks its rule is brought to the nearest value within it, or to
// a new player's, and the rest of the save stays as it was.
TEST_F(SaveFormat, AMendingLoadChangesOnlyTheMembersThatAreWrong) {
  // fault is the patch, pointer is the JSON path to look at after the load, and mended is the
  // value expected there. The path need not be the damaged member: the Time_SavedTime case looks
  // at Time_LastBackupedTime to see that its neighbour kept its value. Gold of 1e308 comes down to
  // 1e30, and an account level of 100000 to the largest key in AccountDic.
  const struct {
    const char* fault;
    const char* pointer;
    Json mended;
  } cases[] = {
      {R"({"Property_Tutorial": 300})", "/Property_Tutorial", 400},
      {R"({"Property_Tutorial": 2001})", "/Property_Tutorial", 2000},
      {R"({"Score_CurrentStage": 2500})", "/Score_CurrentStage", 2000},
      // The stage after the furthest that was cleared, which is 22.
      {R"({"Score_CurrentStage": 0})", "/Score_CurrentStage", 23},
      {R"({"Score_CurrentStage": -3})", "/Score_CurrentStage", 23},
      {R"({"Score_CurrentStage": "far"})", "/Score_CurrentStage", 23},
      {R"({"Score_AccountLevel": 100000})", "/Score_AccountLevel", std::ranges::max(db.AccountDic.Keys())},
      {R"({"Property_Gold": 1e308})", "/Property_Gold", 1e30},
      {R"({"Property_Gold": -1})", "/Property_Gold", 0},
      {R"({"Property_Meat": -5})", "/Property_Meat", 0},
      {R"({"Property_Candy": "plenty"})", "/Property_Candy", 0},
      // Every wallet at its cap, and one rule for what is no number at all.
      {R"({"Property_Candy": 1e308})", "/Property_Candy", kMaxLongValue},
      {R"({"Property_Candy": 9.3e18})", "/Property_Candy", kMaxLongValue},
      {R"({"Property_Gold": "nan"})", "/Property_Gold", 0},
      {R"({"Property_Gold": null})", "/Property_Gold", 0},
      {R"({"Score_NewBeastQueue": [7, 1000021, "x"]})", "/Score_NewBeastQueue", {1000021}},
      {R"({"Property_PurchasedPackage": ["a", 2]})", "/Property_PurchasedPackage", {"a"}},
      {R"({"Battle_FuncLevel": {"CandyPower": null}})", "/Battle_FuncLevel/CandyPower", 0},
      {R"({"Invent_Level": {"AddAtk": {"Type": "Wheel"}}})", "/Invent_Level/AddAtk/Level", 0},
      {R"({"Beast_BeastFirmKnown": {"1000360": true}})", "/Beast_BeastFirmKnown/1000021", true},
      {R"({"Score_BossClearInfo": [{"Stage": 100, "IsClear": true}]})", "/Score_BossClearInfo/0/IsClear",
       true},
      {R"({"Score_BossClearInfo": [{"Stage": 100, "IsClear": true}]})", "/Score_BossClearInfo/10/Stage",
       2000},
      {R"({"Time_SavedTime": "29/12/2026"})", "/Time_LastBackupedTime", "2020-02-29 01:02:03"},
      {R"({"SaveFileVersion": "new"})", "/Score_CompositeCount", 9},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.fault);
    // Goes back to a new player, so that a value left by the case before cannot pass for a mended
    // one.
    save::TryLoad(fresh.dump())->Commit();
    Json save = With(kVeteran);
    save.merge_patch(Json::parse(each.fault));
    // The strict load must refuse the same text, or the case would not be testing a fault at all.
    ASSERT_FALSE(save::TryLoad(save.dump()));
    const auto load = save::TryLoad(save.dump(), true);
    ASSERT_TRUE(load);
    // Counts members, not mistakes: the queue [7, 1000021, "x"] has two bad entries and still
    // gives one.
    EXPECT_EQ(load->Mended().size(), 1u);
    // TryLoad alone leaves the state as it is; Commit is what puts the loaded save into
    // UserProperty.
    load->Commit();
    const Json loaded = U::GetSaveObject();
    // at throws on a path that does not exist, so a lost member fails the test here.
    EXPECT_EQ(loaded.at(Json::json_pointer(each.pointer)), each.mended);
    EXPECT_EQ(loaded.at("Score_CompositeCount"), 9);
    // Together with the composite count this stands for the rest of the save. The condition is for
    // the one case that damages the meat itself, where -5 becomes 0.
    EXPECT_EQ(loaded.at("Property_Meat"), save["Property_Meat"].get<int64_t>() < 0 ? 0 : 9007199254740993);
    // A save that cannot say when it was made was made now, so that no time away is paid for.
    if (std::string_view(each.fault).find("Time_SavedTime") != std::string_view::npos) {
      // Only the first digit of the minutes is compared, which leaves the clock ten minutes to run
      // on.
      EXPECT_THAT(U::LastSavedTime.ToString(), testing::StartsWith("2026-01-01 12:0"));
    }
  }
  // One without a version is of this build, so that it is paid no compensation of the past.
  EXPECT_EQ(U::LoadedSaveVersion, "1058");
  // What has lost most of its members is no save of this game.
  EXPECT_FALSE(save::TryLoad(R"({"Score_CurrentStage": 77})", true));
}

TEST_F(SaveFormat, WhatTheTablesNoLongerKnowIsRepaired) {
  // This goes through the strict load and is still accepted: levels past the end of a table and
  // items the tables do not have are repaired, not refused.
  ASSERT_TRUE(U::LoadLocalData(With(R"({
    "Lobby_FuncLevel": {"AutoUnion": 99999, "OverClock": 99999}, "Battle_FuncLevel": {"GoldCriChance": 99999},
    "Score_MaxClearStage": 200,
    "Equip_EquipList": [{"ID": 5, "Level": 1, "Place": 3}, {"ID": 1910101, "Level": 31, "Place": 3},
                        {"ID": 1920101, "Level": 1, "Place": 3}]})")
                                   .dump()));

  // The rows count from 0, so the last valid level is one less than their number.
  EXPECT_EQ(U::LobbyFuncLevel.At(eLobbyStatus::AutoUnion), db.CreatorAutoDic.Count() - 1);
  // Not every level is cut to a table; this one keeps its 99999.
  EXPECT_EQ(U::LobbyFuncLevel.At(eLobbyStatus::OverClock), 99999);
  EXPECT_EQ(U::BattleFuncLevel.At(eBattleItem::GoldCriChance), db.CriChanceGoldDic.Count() - 1);
  // ID 5 is not in the item table and goes, level 31 comes down to 30, and 1920101 goes because
  // Place 3 is already taken by the item before it.
  EXPECT_EQ(U::GetSaveObject()["Equip_EquipList"],
            Json::parse(R"([{"ID": 1910101, "Level": 30, "Place": 3}])"));
  EXPECT_EQ(U::EquipLootCount, 0u);
  // The patch names no boss. That entry 1 is cleared and entry 2 is not follows from
  // Score_MaxClearStage being 200.
  EXPECT_TRUE(U::BossClearInfos.at(1).IsClear);
  EXPECT_FALSE(U::BossClearInfos.at(2).IsClear);
}

TEST_F(SaveFormat, ACloudCopyIsTakenOnlyWhenItWouldLoadAndTheOldSaveIsKept) {
  U::Gold.SetValue(1e15);
  U::SaveData(true, false);
  // The summary carries the encrypted save as its SaveData, so it keeps the 1e15 gold while the
  // local save moves on to 7.
  const Json summary = Json::parse(U::GetSaveDataMetaForCloud());
  EXPECT_EQ(summary.at("Gold"), "1E+15");
  U::Gold.SetValue(7);
  U::SaveData(true, false);
  const std::string local = Store::Get(U::SAVE_KEY);

  for (auto [name, value] : {std::pair<const char*, Json>{"Level", 1},
                             {"Stage", "far"},
                             {"DateTime", ""},
                             {"Gold", "nan"},
                             {"SaveData", "{}"}}) {
    // Damages a fresh copy each time, so that every refusal is due to the one member named.
    Json damaged = summary;
    damaged[name] = value;
    EXPECT_FALSE(U::LoadCloudData(damaged.dump())) << name;
  }
  EXPECT_FALSE(U::LoadCloudData("Empty"));

  U::SetDisableSave();
  ASSERT_TRUE(U::LoadCloudData(summary.dump()));
  // Taking the cloud copy checks it and sets it aside; the running state keeps its 7 gold.
  EXPECT_EQ(U::Gold.Value(), 7);
  ASSERT_TRUE(U::SaveCloudDataToLocal());
  // Saving is still disabled, so this must write nothing. Otherwise the running state would
  // replace the cloud save just stored.
  U::SaveData(true, false);
  // Reads the store again, so that the comparisons below see what was really written out.
  Store::Load();
  EXPECT_EQ(summary.at("SaveData"), Store::Get(U::SAVE_KEY));
  // The save that the cloud copy replaced is kept under the backup key.
  EXPECT_EQ(Store::Get(U::BACKUP_KEY), local);
}

}  // namespace

// The names of the members of a save and of the records inside it. Old saves hold them: never rename one.
#pragma once

#include "engine/base/Enum.h"

// The options but for the backup slot, UserID and UserDevice are no longer written.
ENUM(eDataKey, Lobby_FuncLevel, Lobby_CreatorStack, Lobby_OverClockRemainTime, Lobby_OverClockExecuteCount,
     Lobby_ActiveAutoUnion, Lobby_ActiveAutoCreate, Lobby_ActiveCreatorUpgrade, Battle_FuncLevel,
     Invent_Level, Quest_Level, Beast_BookRewardPayRecord, Beast_BeastGoldPerMinute, Beast_BeastLobby,
     Beast_BeastFirmLevel, Beast_BeastFirmKnown, Beast_BeastSlots, Beast_SummonCount, Beast_UnionCount,
     Equip_UnlockInventSlotCount, Equip_EquipList, Equip_LastCookTotalTime, Equip_LootCount, Equip_CookCount,
     Equip_IsStartCook, Property_BeastLastSerial, Property_Gold, Property_Candy, Property_Meat,
     Property_PurchasedPackage, Property_PurchasedGrowthPackage, Property_BuyGoodsCountMeatEgg,
     Property_BuyGoodsCountMeatGold, Property_RemoveAD, Property_Tutorial,
     Property_IsClearedTutorialCreatorSelector, Property_ClearAllStage, Property_BossRewardPayRecord,
     Event_EggMeat_181214, Event_EggMeat_190122, Event_EggMeat_190214, Event_EggMeat_190419,
     Score_CompositeCount, Score_CurrentStage, Score_MaxClearStage, Score_UseSupportFireCount,
     Score_AccountEXP, Score_StackedAccountEXP, Score_AccountLevel, Score_AccountLevelUpQueue,
     Score_NewBeastQueue, Score_BossClearInfo, Time_SavedTime, Time_LastBackupedTime,
     Time_ShopSpeedBuffFinishTime, Time_CoolTimeFinishDic, Time_TimeAttackElapsedTime, Option_BGM, Option_SFX,
     Option_EnergySave, Option_PreventSleep, Option_DidRating, Option_PushNotice, Option_BackupSlot, UserID,
     UserDevice, SaveFileVersion, IAP_Times, First_IAP_Day, Login_Days, First_Login_Day, EnableFirstIAP,
     Lobby_CreatorPlace);

// A beast in the lobby is written with LobbyGridX and LobbyGridY, while one in a slot is written
// without them and read without asking for them. The other four are needed in both kinds of
// record: when one is missing, reading the beast throws.
ENUM(eBeast, Serial, ID, IsLock, Stamina, LobbyGridX, LobbyGridY);
// Reading an item needs all three. A place holds one item: when two known items share a Place, the
// repair after loading keeps the first in the list.
ENUM(eEquip, ID, Level, Place);
// Type is stored as the enumerator's name and not as its number, so the order of eInvent does not
// matter to a save.
ENUM(eInventData, Type, Level, LastLevelUpTime);
// After loading, IsClear is raised to true for a Stage up to the furthest cleared one.
ENUM(eBossClear, Stage, IsClear);

// The lobby's controller, GameHost::LobbyRuler. It owns the lobby's beasts and its screens, and decides what
// is summoned and what a merge makes. Its bodies are split over LobbyRuler.cpp (start-up and the beast list),
// LobbyRulerUnion.cpp (summons and merges) and LobbyRulerUpkeep.cpp (windows, loot and recovery).
#pragma once

#include <memory>
#include <vector>

#include "battle/actors/ePawnState.h"
#include "data/Broadcaster.h"
#include "data/eBeastRole.h"
#include "engine/Engine.h"
#include "lobby/SlotInfos.h"

class BeastSpirit;
class SubScene_Lobby;
class UIBookBeast;
class UIBossLibrary;
class UIEquip;
class UIGameService;
class UILane;
class UILevelBattle;
class UILevelBeast;
class UILevelCreate;
class UILevelInvent;
class UIQuest;
class UIShopADPart;
class UIShopGamePart;
class UIShopIAPPart;

class LobbyRuler {
 public:
  // The base scale of a lobby beast.
  static constexpr float BeastSize = 7;
  // LootEquipItem's `situation`, and its id for "any item that suits the stage".
  static constexpr int kLootByUnion = 2, kLootByAccountLevel = 5, kAnyEquipItem = -1;

  LobbyRuler();

  // In order of creation. Beasts in lane slots, in the return queue and in cages are here too, hidden.
  std::vector<Ref<BeastSpirit>> Babies;

  // The screens: the lobby's own, then the quests, the books, the shop's three parts and the game-service
  // buttons.
  std::shared_ptr<UILevelBeast> LevelBeast;
  std::shared_ptr<UILevelCreate> LevelCreate;
  std::shared_ptr<UILevelBattle> LevelBattle;
  std::shared_ptr<UILevelInvent> LevelInvent;
  std::shared_ptr<UIEquip> EquipMaster;
  std::shared_ptr<UIQuest> QuestMaster;
  std::shared_ptr<UIBookBeast> BookBeast;
  std::shared_ptr<UIBossLibrary> BossLibrary;
  std::shared_ptr<UIShopIAPPart> ShopIAPPart;
  std::shared_ptr<UIShopGamePart> ShopGamePart;
  std::shared_ptr<UIShopADPart> ShopADPart;
  std::shared_ptr<UIGameService> GameService;
  std::shared_ptr<UILane> BattleSlot;

  // The finger is on a lobby beast.
  bool IsOnClickBeast = false;
  // The saved beasts have been loaded.
  bool IsInitialized = false;

  static Ref<SubScene_Lobby> LobbyBind();
  static int MaxUnionalbleBeast();

  // Starting: once each, in this order, with GameHost::Initialize after the first.

  void Initialize();
  void LoadBeasts();
  void LateInitialize();

  // Channels. The first three carry a beast id.

  static Broadcaster<int>& OnUnionBroadcaster() { return onUnionMic.Broadcaster(); }
  static Broadcaster<int>& OnMutantBroadcaster() { return onMutantMic.Broadcaster(); }
  static Broadcaster<int>& OnBeastLevelUpBroadcaster() { return onBeastLevelUpMic.Broadcaster(); }
  static Broadcaster<>& OnBeastCountChangeBroadcaster() { return onBeastCountChangeMic.Broadcaster(); }
  Broadcaster<SlotEntryInfo>& OnSlotEntryBroadcaster() { return onSlotEntryMic.Broadcaster(); }
  Broadcaster<SlotEjectInfo>& OnSlotEjectBroadcaster() { return onSlotEjectMic.Broadcaster(); }
  Broadcaster<SlotSwapInfo>& OnSlotSwapBroadcaster() { return onSlotSwapMic.Broadcaster(); }

  void RequestSlotEntrySay(SlotEntryInfo info) { onSlotEntryMic.Say(std::move(info)); }
  void RequestSlotEjectSay(SlotEjectInfo info) { onSlotEjectMic.Say(info); }
  void RequestSlotSwapSay(SlotSwapInfo info) { onSlotSwapMic.Say(info); }

  // Beasts

  // The figure of a beast that the player owns already.
  Ref<BeastSpirit> CreateLobbyBeast(BeastDataPtr babyData, Vec2 spawnPos, ePawnState startState);
  // Gives the player a new beast.
  Ref<BeastSpirit> AddNewBeastSpirit(int beastID, Vec2 spawnPos, float staminaRate, ePawnState startState);
  // These take the record too. The figure lasts until the end of the frame.
  void RemoveBeastBaby(Ref<BeastSpirit> baby);
  void RemoveBeastBaby(const BeastData& beastData);
  static float GetBeastSize(int id);

  void RefreshBeastCountUI();
  void RequestReloadBeastList();

  // Summons and merges

  Ref<BeastSpirit> RequestBeastSummon(Vec2 pos);
  // Merges a beast that has just been put down with the one under it, or says why not.
  void RequestMenualUnion(Ref<BeastSpirit> baby);
  Ref<BeastSpirit> FindSameSpirit(Ref<BeastSpirit> baby, float unionDist, bool showErrorSplash) const;
  static bool IsStageUnionableBeastGrade(int id);
  static bool IsEnoughMeatUnion(Ref<BeastSpirit> baby);
  void RequestUnion(Ref<BeastSpirit> baby, Ref<BeastSpirit> candid, Vec3 bonePos, bool isMenual,
                    bool spendMeat);
  // For a beast that came some other way: it counts as discovered, and for the quests.
  void RequestAnnounceNewBeast(int beastID);
  static void ShowMutantAlarm(int mutantID);

  // Windows. An entry stays in its saved queue until its window has paid the reward.

  void EnqueueAccountLevelUp(int lv);
  void ShowAccountLevelUpWindow();
  void EnqueueNewBeast(int id);
  void ShowNewBeastWindow();
  // The two windows wait while a popup is up, as popups lie over every window.
  void ShowWaitingWindows();

  // Equipment

  void LootEquipItem(int situation, int equipItemID = kAnyEquipItem);
  // A fine item, whatever the stage: the thanks for a purchase.
  void RewardEquipItem();
  void RequestEquipActiveEmphasis(eBeastRole activeRole);

  // Upkeep

  void SetLobbyBeastFullStamina();
  void RequestBeastLevelUpEvent(int id);
  void RequestBeastGetawayFromCreator();
  // Widgets do not shield beasts from the finger, so every window calls these two.
  void RequestBeastTouchDisable() { setBeastTouch(false); }
  void RequestBeastTouchEnable() { setBeastTouch(!isRewardWindowOpen()); }
  // What those two last said. It also holds for a beast that arrives in between.
  bool BeastsTakeTouch() const { return beastsTakeTouch; }
  void RequestReloadGoldUI();
  void RequestReloadCandyUI();
  void SetSpiritUIAnimationSpeed();

 private:
  void RegistSubscribes();
  void onUnion(int beastID);
  // The merge's child, drawn without a word to the player: `isOver` says whether it skipped a grade.
  static int getUnionBabyID(const BeastData& pickData, const BeastData& candidData, bool& isOver);
  void LootEquipItemIgnoreStage();
  engine::Routine RecoveryBeast();
  void setBeastTouch(bool enabled);
  static bool isRewardWindowOpen();

  bool beastsTakeTouch = true;

  static inline Broadcaster<int>::MIC onBeastLevelUpMic, onUnionMic, onMutantMic;
  static inline Broadcaster<>::MIC onBeastCountChangeMic;
  Broadcaster<SlotEjectInfo>::MIC onSlotEjectMic;
  Broadcaster<SlotEntryInfo>::MIC onSlotEntryMic;
  Broadcaster<SlotSwapInfo>::MIC onSlotSwapMic;
};

namespace GameHost {

// The one lobby controller, made by the start with the rest of the world host.
inline ::LobbyRuler* LobbyRuler = nullptr;

}  // namespace GameHost

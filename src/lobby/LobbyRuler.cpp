/*
 * Starts the lobby and keeps its list of beasts. The constructor makes the screens, Initialize
 * wires the channels and prepares most of the screens, LoadBeasts turns the saved records into
 * figures, and LateInitialize sets up the lane slots, the automatic helpers and the boss library.
 * Figures enter Babies through CreateLobbyBeast, while UserProperty keeps the records, and
 * RemoveBeastBaby takes a beast out of both. A change in number is announced on
 * onBeastCountChangeMic, whose subscriber redraws the counter from Babies.
 */
#include "lobby/LobbyRuler.h"

#include "battle/stage/flow/GameHostBattle.h"
#include "core/App.h"
#include "core/assets/BeastElements.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/physics/Collider.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "lobby/BeastLobbyFXControl.h"
#include "lobby/BeastSpirit.h"
#include "lobby/Scene_World.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/UIAutoFunc.h"
#include "lobby/UIBeastCreateSelector.h"
#include "lobby/equip/UIEquip.h"
#include "lobby/lanes/UIBeastLaneSlot.h"
#include "lobby/lanes/UILane.h"
#include "lobby/lanes/UINewBeastWindow.h"
#include "lobby/upgrades/UILevelAccountWindow.h"
#include "lobby/upgrades/UILevelBattle.h"
#include "lobby/upgrades/UILevelBeast.h"
#include "lobby/upgrades/UILevelCreate.h"
#include "lobby/upgrades/UILevelInvent.h"
#include "meta/collections/UIBookBeast.h"
#include "meta/collections/UIBossLibrary.h"
#include "meta/options/UIGameService.h"
#include "meta/quests/UIQuest.h"
#include "meta/shop/UIShopADPart.h"
#include "meta/shop/UIShopGamePart.h"
#include "meta/shop/UIShopIAPPart.h"

using engine::Random;

LobbyRuler::LobbyRuler() {
  LevelBeast = std::make_shared<UILevelBeast>();
  LevelCreate = std::make_shared<UILevelCreate>();
  LevelBattle = std::make_shared<UILevelBattle>();
  LevelInvent = std::make_shared<UILevelInvent>();

  EquipMaster = std::make_shared<UIEquip>();

  QuestMaster = std::make_shared<UIQuest>();

  BookBeast = std::make_shared<UIBookBeast>();

  BossLibrary = std::make_shared<UIBossLibrary>();

  ShopIAPPart = std::make_shared<UIShopIAPPart>();
  ShopGamePart = std::make_shared<UIShopGamePart>();
  ShopADPart = std::make_shared<UIShopADPart>();

  GameService = std::make_shared<UIGameService>();

  BattleSlot = std::make_shared<UILane>();

  // The beasts keep moving at real speed whatever the game's speed.
  GameData::OnGameSpeedSet().Subscribe([this] { SetSpiritUIAnimationSpeed(); });
}

Ref<SubScene_Lobby> LobbyRuler::LobbyBind() { return GameHost::Bind->Lobby; }

int LobbyRuler::MaxUnionalbleBeast() { return GameData::MaxUnionalbleBeast; }

// Starting

void LobbyRuler::Initialize() {
  // Comes before the screens are initialised, so that whatever is announced while they start
  // already reaches this controller.
  RegistSubscribes();

  const auto lobby = LobbyBind();
  for (const auto& notice : {lobby->RewardNoticeQuest, lobby->RewardNoticeBook, lobby->RewardNoticeMain,
                             lobby->RewardNoticeBoss}) {
    notice->SetActive(false);
  }
  lobby->AccountLevelUp->Host()->SetActive(false);
  lobby->NewBeast->Host()->SetActive(false);

  LevelBeast->Initialize();
  LevelCreate->Initialize();
  LevelBattle->Initialize();
  LevelInvent->Initialize();

  EquipMaster->Initialize();

  QuestMaster->Initialize();

  BookBeast->Initialize();

  ShopGamePart->Initialize();
  ShopADPart->Initialize();

  GameService->Initialize();

  BattleSlot->Initialize();
}

// Must run once: a second call would subscribe every handler again and start a second recovery
// routine. The handlers hold a bare `this`, so the controller has to live as long as the channels
// are used.
void LobbyRuler::RegistSubscribes() {
  OnUnionBroadcaster().Subscribe([this](int beastID) { onUnion(beastID); });
  OnBeastCountChangeBroadcaster().Subscribe([this] { RefreshBeastCountUI(); });
  GameHost::OnUpdateMaxClearStageBroadcaster().Subscribe([] {
    for (const auto& [id, slot] : LobbyBind()->LaneSlots) {
      if (slot->IsEarned()) slot->SetUnlockFXStart();
    }
  });
  engine::StartGlobalRoutine(RecoveryBeast());
  GameHost::OnUpdateMaxClearStageBroadcaster().Subscribe([this] { BossLibrary->ReloadInfo(); });
  UILevelAccountWindow::OnCloseWindow().Subscribe([] { GameHost::GameDB->ReloadStatusValues(); });
}

// Runs for merges and for beasts announced by RequestAnnounceNewBeast. The lists reload and the
// new-beast window is queued only if SetBeastDiscovery returns true, but the count is announced
// each time.
void LobbyRuler::onUnion(int beastID) {
  if (UserProperty::SetBeastDiscovery(beastID)) {
    RequestReloadBeastList();
    LevelCreate->ItemDic.At(eLobbyStatus::CreatorUpgrade)->ReloadInfo();
    EnqueueNewBeast(beastID);
  }
  onBeastCountChangeMic.Say();
}

void LobbyRuler::LoadBeasts() {
  constexpr float kScatter = 0.4f;
  // A saved cell outside the grid is replaced by a random one, separately for x and y, so a bad
  // record still gets a place in the pen.
  const auto validCell = [](int cell) {
    return cell >= 0 && cell < SubScene_Lobby::CellCount ? cell : Random::Range(0, SubScene_Lobby::CellCount);
  };

  // These records are already in BeastInLobby, hence CreateLobbyBeast: AddNewBeastSpirit would
  // append to the very list being walked and hand out new serials.
  for (const BeastDataPtr& record : UserProperty::BeastInLobby) {
    const Vec2 cell = LobbyBind()->GetLobbyPosByGrid(validCell(record->GridX), validCell(record->GridY));
    // Shifts the beast by up to 0.2 either way on each axis (0.4 times -0.5 to 0.5), so that
    // beasts saved in the same cell do not stand exactly on each other.
    CreateLobbyBeast(record, cell + (Vec2{Random::Value(), Random::Value()} - 0.5f) * kScatter,
                     ePawnState::Lobby_Idle);
  }
  // Beasts in lane slots are kept in BeastSlots and not in BeastInLobby, so they need this second
  // pass. Their spawn point is a mere placeholder, as the slot takes them over at once.
  for (const auto& [slotID, record] : UserProperty::BeastSlots) {
    BattleSlot->SetBeastSlotIconMode(slotID, CreateLobbyBeast(record, Vec2(0), ePawnState::Lobby_Picked),
                                     /*isSwap=*/false, /*isInitialize=*/true);
  }
  BattleSlot->CheckSlotActive();

  UserProperty::SetBeastKnownMaxID();
  RefreshBeastCountUI();
  RequestReloadBeastList();
  IsInitialized = true;
}

void LobbyRuler::LateInitialize() {
  const auto lobby = LobbyBind();
  BattleSlot->SetAllLaneSlotEnableState();
  // The clear-stage handler in RegistSubscribes starts the unlock effect on earned slots. Here, at
  // start-up, their state is simply set.
  for (const auto& [id, slot] : lobby->LaneSlots)
    slot->IsEarned() ? slot->SetUnlockSlot() : slot->SetLockSlot();
  lobby->AutoUnion->Initialze();
  lobby->AutoCreator->Initialze();
  lobby->BeastCreateSelector->Initialize();
  BossLibrary->Initialize();
}

// Beasts

Ref<BeastSpirit> LobbyRuler::CreateLobbyBeast(BeastDataPtr babyData, Vec2 spawnPos, ePawnState startState) {
  // Read first, because the record is moved into the beast below and babyData is empty from then
  // on.
  const int id = babyData->ID;
  const auto original = App::Instance()->BeastElements->GetLobbyTemplate(id);
  const auto object = original->CloneAt(Vec3(spawnPos, 0), LobbyBind()->BeastParent);
  object->Name = engine::Format("{0}_{1}", id, original->Name);

  const auto baby = object->Add<BeastSpirit>();
  // The data must be in place before InitializeBeastSpirit, and ID() reads it too.
  baby->InitializeBeastData(std::move(babyData));
  baby->InitializeBeastSpirit(startState);
  baby->SetBeastSize(GetBeastSize(id));
  // A beast that arrives while a window has touch turned off must not take the finger either, so
  // it starts with the current setting and not simply enabled.
  baby->Coll2D()->SetEnabled(beastsTakeTouch);
  if (const auto aura = object->Get<BeastLobbyFXControl>()) {
    aura->OffFXOnLobby();
    engine::Destroy(aura);
  }
  Babies.push_back(baby);
  return baby;
}

// Does not announce the new count: RequestBeastSummon does so itself, and a merge leaves it to the
// removal of the parents.
Ref<BeastSpirit> LobbyRuler::AddNewBeastSpirit(int beastID, Vec2 spawnPos, float staminaRate,
                                               ePawnState startState) {
  // The rate is a share of this species' own maximum, so 0.5 gives half a bar whatever the beast.
  const float stamina = GameHost::GameDB->GetBeastMaxStamina(beastID) * staminaRate;
  // The serial is raised before use, so each new record gets its own, by which the other
  // RemoveBeastBaby finds the figure.
  auto record = std::make_shared<BeastData>(beastID, ++UserProperty::SerialBeast, /*isLock=*/false, stamina);
  UserProperty::BeastInLobby.push_back(record);
  return CreateLobbyBeast(record, spawnPos, startState);
}

// The Ref is passed by value, so the beast's record can still be read after Babies has dropped its
// entry.
void LobbyRuler::RemoveBeastBaby(Ref<BeastSpirit> baby) {
  engine::Destroy(baby->Host());
  std::erase(Babies, baby);
  std::erase(UserProperty::BeastInLobby, baby->SelfData);
  onBeastCountChangeMic.Say();
}

void LobbyRuler::RemoveBeastBaby(const BeastData& beastData) {
  // Matched by serial, since several beasts may share an id. If no figure has that serial, nothing
  // is removed.
  const auto found =
      std::ranges::find(Babies, beastData.Serial, [](const auto& baby) { return baby->SelfData->Serial; });
  if (found != Babies.end()) RemoveBeastBaby(*found);
}

// A mutant shares its species' factor. For example, 1000030 and its mutant get 0.63 * 7 = 4.41,
// while 1000020, which is not in the table, gets 0.85 * 7 = 5.95.
float LobbyRuler::GetBeastSize(int id) {
  constexpr float kUsualFactor = 0.85f;
  static constexpr std::pair<int, float> kFactors[] = {
      {1000010, 1},     {1000030, 0.63f},  {1000040, 0.8f},   {1000050, 0.875f}, {1000060, 0.7f},
      {1000080, 0.75f}, {1000100, 0.875f}, {1000120, 0.7f},   {1000150, 0.7f},   {1000160, 0.8f},
      {1000180, 0.8f},  {1000190, 0.8f},   {1000200, 0.8f},   {1000230, 0.7f},   {1000240, 0.675f},
      {1000250, 0.75f}, {1000260, 0.775f}, {1000270, 0.8f},   {1000280, 0.8f},   {1000290, 0.75f},
      {1000300, 0.75f}, {1000310, 0.775f}, {1000320, 0.775f}, {1000330, 0.69f},  {1000340, 0.725f},
      {1000350, 0.595f}};

  for (const auto& [species, factor] : kFactors) {
    if (id == species || id == MutantOf(species)) return factor * BeastSize;
  }
  return kUsualFactor * BeastSize;
}

// Beasts in lane slots and cages count against the space too, as Babies holds them.
void LobbyRuler::RefreshBeastCountUI() {
  LobbyBind()->BeastCount->SetText(std::to_string(Babies.size()));
  LobbyBind()->BeastMaxCount->SetText(std::to_string(GameHost::GameDB->LobbySpace()));
}

void LobbyRuler::RequestReloadBeastList() {
  LevelBeast->ReloadInfo();

  BookBeast->ReloadInfo();
}

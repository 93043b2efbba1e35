/*
 * Keeps the beasts on the field in step with the lane slots. Entering writes the slot, builds the
 * beast, connects its reports to the camera and gives it a lane. Leaving frees lane and slot at
 * once, but the body runs on until the next stage change destroys it. A stage change also builds a
 * beast for any slot that lacks one, then lines everybody up again. Initialize() comes before all
 * of this, as it sets the parent and the finder.
 */
#include "battle/stage/beasts/BattleBeastGenerator.h"

#include "battle/actors/BeastMechaKaiju.h"
#include "battle/stage/BattleBuffInfos.h"
#include "battle/stage/SubScene_Battle.h"
#include "battle/stage/beasts/BattleCamera.h"
#include "battle/stage/beasts/BattleLaneHandler.h"
#include "battle/stage/beasts/InGameAffect.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "battle/stage/flow/StageChanger.h"
#include "core/App.h"
#include "core/GameScreen.h"
#include "core/SceneObjectCreator.h"
#include "core/Sorter.h"
#include "data/UserProperty.h"
#include "engine/render/Camera.h"
#include "lobby/Scene_World.h"

namespace {

// Where a beast stands until it has a lane of its own.
Vec3 WaitingPlace() { return GameHost::BattleLaneHandler->Item(3); }

}  // namespace

void BattleBeastGenerator::Initialize() {
  beastsParentTransform = GameHost::Bind->Battle->BeastsParent;
  // The finder refers to GenerateBeasts itself, so this object must not be moved or copied
  // elsewhere afterwards.
  Finder = std::make_unique<BattleBeastFinder>(GenerateBeasts, App::Instance()->BattleCamera->Host(),
                                               GameHost::GameScreen->BattleWorldWidth());
}

void BattleBeastGenerator::PrepareBeasts() {
  // A copy, as entering writes the slots.
  for (const auto slots = UserProperty::BeastSlots; const auto& [slotID, data] : slots) {
    EnterTheBattle(slotID, data, true);
  }
}

void BattleBeastGenerator::EnterTheBattle(const SlotEntryInfo& info) {
  EnterTheBattle(info.SlotID, info.EntryBeastData, false);
}

void BattleBeastGenerator::EnterTheBattle(int slotID, BeastDataPtr data, bool isRecoveryStamina) {
  UserProperty::BeastSlots.Set(slotID, data);
  const Ref<Beast> beast = createBeast(data, isRecoveryStamina);
  beast->OnBehaviorScoreBroadcaster().Subscribe([](const ScorePeriod& report) {
    GameHost::battleCamDirector->ListenToBehaviorState(report);
    GameHost::battleCamZoomInOut->ListenToBehaviorState(report);
  });
  // The beast is already in GenerateBeasts by now, which is why the search for the rearmost has to
  // leave it out.
  setArrangementByLanePosition(beast);
  InGameAffect::Instance()->ApplyAffect(beast);
}

Ref<Beast> BattleBeastGenerator::createBeast(BeastDataPtr data, bool isRecoveryStamina) {
  const BeastStatus status(data);
  const Ref<Object> body =
      SceneObjectCreator::InstantiateBeast(data->ID, WaitingPlace(), beastsParentTransform);
  const bool isMechaKaiju = data->ID == MECHA_KAIJU_NORMAL_ID || data->ID == MECHA_KAIJU_MUTANT_ID;
  const Ref<Beast> beast = isMechaKaiju ? Ref<Beast>(body->Add<BeastMechaKaiju>()) : body->Add<Beast>();

  // This must come before the state is chosen. A beast at 0 stamina is raised to 1 and spawns if
  // `isRecoveryStamina` is set; otherwise it stays at 0 and starts out escaping.
  if (data->Stamina() <= 0 && isRecoveryStamina) data->SetStamina(1);
  beast->InitializeWholeInfo(data, status,
                             data->Stamina() > 0 ? ePawnState::Battle_Spawn : ePawnState::Battle_Escape);
  GenerateBeasts.push_back(beast);
  return beast;
}

void BattleBeastGenerator::setArrangementByLanePosition(Ref<Beast> beast) {
  const LaneInfo lane = GameHost::BattleLaneHandler->RequestEmptyLane();
  beast->SetPositionByLane(getRelativeSpawnPos(lane, beast));
  beast->SetPlayStatusByLane(lane);
  GameHost::BattleLaneHandler->UpdateUsedLaneInfo(lane.LaneNumber, true);
  beast->Host()->GetOrAdd<engine::SortingGroup>()->Order = BattleLaneHandler::DrawingOrder(lane.LaneNumber);
}

// If the rearmost other beast has set out and stands at x 40, the newcomer starts at 17. If that
// one is still spawning, or there is no other, the lane's own x is kept. Height and depth come
// from the lane either way.
Vec3 BattleBeastGenerator::getRelativeSpawnPos(const LaneInfo& emptyLane, Ref<Beast> beast) const {
  // A latecomer starts just out of sight behind the team, so that it soon catches up.
  constexpr float kBehindTheTeam = 23;

  Vec3 position = emptyLane.LanePos;
  const Ref<Beast> rearmost = Finder->FindMostLeftSideBeast(beast);
  if (rearmost && rearmost->CurrentState() != ePawnState::Battle_Spawn) {
    position.x = rearmost->Position().x - kBehindTheTeam;
  }
  return position;
}

// Compares serials, not IDs, because an ID names a kind of beast that several may share.
Ref<Beast> BattleBeastGenerator::findBeastOf(const BeastData& data) const {
  for (const auto& beast : GenerateBeasts) {
    if (beast->SelfData->Serial == data.Serial) return beast;
  }
  return nullptr;
}

// The slot must be filled, as its record is what leads to the beast. If no beast on the field has
// that serial, the slot is left as it was.
void BattleBeastGenerator::ExitTheBattle(const SlotEjectInfo& info) {
  // Time enough for the beast that takes its place to arrive.
  constexpr float kFailCheckDelay = 0.5f;

  const Ref<Beast> beast = findBeastOf(*UserProperty::BeastSlots.At(info.SlotID));
  if (!beast) return;

  GameHost::BattleLaneHandler->UpdateUsedLaneInfo(beast->PlayStat.CurStageLaneIndex, false);
  UserProperty::BeastSlots.Remove(info.SlotID);
  // From here on this list is what keeps the body within reach for destruction, as it leaves
  // GenerateBeasts below and the finder no longer sees it.
  reserveDestroyBeasts.push_back(beast);
  beast->SetCurrentState(ePawnState::Battle_Escape);
  std::erase(GenerateBeasts, beast);
  GameHost::StageChanger->CheckStageChange(eBattleStageState::BeastEscape, kFailCheckDelay);
}

// Changes only the slots; beasts on the field are not moved here.
void BattleBeastGenerator::SwapBeastInSlot(const SlotSwapInfo& info) {
  auto& slots = UserProperty::BeastSlots;
  const auto recordIn = [](int slotID) { return slots.Contains(slotID) ? slots.At(slotID) : nullptr; };
  const auto put = [](int slotID, const BeastDataPtr& data) {
    if (data) {
      slots.Set(slotID, data);
    } else {
      slots.Remove(slotID);
    }
  };

  // Both records are read before either slot is written, or the first write would lose one. If A
  // is filled and B is empty, A is removed and B takes its record.
  const BeastDataPtr a = recordIn(info.SlotID_A), b = recordIn(info.SlotID_B);
  put(info.SlotID_A, b);
  put(info.SlotID_B, a);
}

void BattleBeastGenerator::ListenToStageChangeEvent() {
  destroyReservedBeasts();
  updateGenerateBeastContainer();
  GameHost::BattleBuffInfos->Clear();
  // All go to the waiting place before any gets a lane, so that nobody is placed by where another
  // stood in the last stage.
  for (const auto& beast : GenerateBeasts) beast->Host()->SetPosition(WaitingPlace());
  for (const auto& beast : GenerateBeasts) setArrangementByLanePosition(beast);
}

void BattleBeastGenerator::destroyReservedBeasts() {
  for (const auto& beast : reserveDestroyBeasts) engine::Destroy(beast->Host());
  // Emptied so that the next stage change does not destroy the same bodies again.
  reserveDestroyBeasts.clear();
}

// First fills the gaps, then resets those that have been out. A beast built here without stamina
// starts out escaping, so it goes through the reset as well.
void BattleBeastGenerator::updateGenerateBeastContainer() {
  for (const auto& [slotID, data] : UserProperty::BeastSlots) {
    if (!findBeastOf(*data)) createBeast(data, false)->PlayStat.IsStandBy = true;
  }

  // The shuffled order decides who asks for a lane first once this is done.
  for (const auto& beast : Sorter::RandomSort(GenerateBeasts)) {
    // One that never set out has nothing to forget or recover from.
    if (beast->CurrentState() == ePawnState::Battle_Spawn) continue;
    beast->ListenToStageChangeEvent();
    beast->SetCurrentState(ePawnState::Battle_Spawn);
    beast->RecoveryStaminaByStageChange();
  }
}

// Releases the beasts that were built on standby during the stage change.
void BattleBeastGenerator::StartNewStage() {
  for (const auto& beast : GenerateBeasts) beast->PlayStat.IsStandBy = false;
}

void BattleBeastGenerator::RequestLevelUpEvent(int id) {
  // A mutant shares its species' level, so both have a new maximum.
  for (const auto& beast : GenerateBeasts) {
    if (SpeciesOf(beast->SelfData->ID) == SpeciesOf(id)) beast->SetStaminaGauge();
  }
}

void BattleBeastGenerator::RequestReloadStaminaGauge() {
  for (const auto& beast : GenerateBeasts) beast->SetStaminaGauge();
}

// The next stage change ends this, as it puts each beast that is not spawning back into
// Battle_Spawn.
void BattleBeastGenerator::SetForceWaitingBeasts() {
  for (const auto& beast : GenerateBeasts) beast->SetCurrentState(ePawnState::Battle_ForceIdle);
}

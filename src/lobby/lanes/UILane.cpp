/*
 * Moves beasts between the lobby, the slots and the return queue, and settles where a released one
 * belongs. A filled slot holds the beast's figure, inactive, under its own parent. An ejected
 * beast waits in BeastEscQueue, with its icon in entryDic, until CheckBeastESCQueue hands it back.
 * BeastInLobby has to follow: a fresh entry erases the beast's data and the return adds it again.
 * Initialize must come before the first ejection, because it sets the pool that the icons come
 * from.
 */
#include "lobby/lanes/UILane.h"

#include "battle/stage/flow/GameHostBattle.h"
#include "core/App.h"
#include "data/UserProperty.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Graphic.h"
#include "lobby/BeastSpirit.h"
#include "lobby/LobbyRuler.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/UIBeastTrash.h"
#include "lobby/lanes/UIBeastLaneSlot.h"
#include "lobby/lanes/UIBeastLaneSlotHoldCheck.h"
#include "lobby/lanes/UILaneESCPool.h"
#include "lobby/lanes/UIMutantMachine.h"

using namespace engine;

namespace {

LobbyRuler& Ruler() { return *GameHost::LobbyRuler; }
SubScene_Lobby& Lobby() { return *LobbyRuler::LobbyBind(); }

// A row whose view is hidden catches up by itself when it is shown.
void PlayOnQueueRow(std::string_view state) {
  if (Lobby().BeastESCAnim->IsLive()) Lobby().BeastESCAnim->Play(state);
}

}  // namespace

void UILane::Initialize() {
  PlayOnQueueRow("Hide");
  pool = Lobby().BeastESCPool;
  pool->Initialize();
  for (const auto& [id, slot] : Lobby().LaneSlots) slot->HoldChecker->IsEnable = false;
}

void UILane::CheckBeastDropAction(Ref<BeastSpirit> spirit) {
  // The order is the priority: a slot wins over the machine, and the machine over the trash. Only
  // a beast dropped on none of them lands in the pen, where it may merge if it is not locked.
  if (Ref<UIBeastLaneSlot> slot; IsTouchEndOverSlot(slot)) {
    slot->EntryBeast(spirit);
  } else if (Lobby().MutantMachine->IsTouchEnter()) {
    Lobby().MutantMachine->RequestChangeBeast(spirit);
  } else if (Lobby().BeastTrash->IsTouchEnter()) {
    Lobby().BeastTrash->RequestDeleteBeast(spirit);
  } else {
    spirit->DropOnLobby();
    if (!spirit->SelfData->IsLock) Ruler().RequestMenualUnion(spirit);
  }
}

void UILane::CheckSlotTouchEndState(Ref<UIBeastLaneSlot> touchDownSlot) {
  if (Ref<UIBeastLaneSlot> touchUpSlot; IsTouchEndOverSlot(touchUpSlot)) {
    SwapSlotBeast(touchDownSlot, touchUpSlot);
  } else {
    touchDownSlot->EjectBeast(/*isAlterEntry=*/false);
  }
}

bool UILane::IsTouchEndOverSlot(Ref<UIBeastLaneSlot>& touchUpSlot) const {
  touchUpSlot = nullptr;
  for (const auto& [id, slot] : Lobby().LaneSlots) {
    if (!slot->IsOverSlot) continue;
    touchUpSlot = slot;
    return true;
  }
  return false;
}

// The two flags tell three cases apart. A fresh entry takes the beast off BeastInLobby and
// announces it. An initial one is announced but leaves that list alone. A swap does neither, since
// the beast was in a slot already and SwapSlotBeast announces the exchange once for both.
void UILane::SetBeastSlotIconMode(int slotID, Ref<BeastSpirit> spirit, bool isSwap, bool isInitialize) {
  const auto slot = Lobby().LaneSlots.At(slotID);
  const BeastDataPtr data = spirit->SelfData;

  slot->AssignedSpirit = spirit;
  slot->BeastRole->Color = Lobby().RoleColorDic.At(data->Role());
  spirit->Host()->SetParent(slot->BeastParent);
  spirit->Host()->SetLocalPosition(Vec3(0));
  spirit->Host()->SetActive(false);
  slot->CreateIcon(spirit);

  // Should it be saved on its way back, it is found in the row nearest the slots.
  data->SetGrid(Random::Range(0, SubScene_Lobby::CellCount), SubScene_Lobby::CellCount - 1);

  if (!isSwap && !isInitialize) std::erase(UserProperty::BeastInLobby, data);
  if (!isSwap) Ruler().RequestSlotEntrySay({slotID, data});
  GameHost::ReloadBattleBeastStamina();
}

void UILane::SwapSlotBeast(Ref<UIBeastLaneSlot> aSlot, Ref<UIBeastLaneSlot> bSlot) {
  // Both are taken before the loop clears the slots. Either may be null, so a beast let go over an
  // empty slot simply moves there.
  const auto aBeast = aSlot->AssignedSpirit, bBeast = bSlot->AssignedSpirit;
  for (const auto& slot : {aSlot, bSlot}) {
    slot->DeleteAssign();
    slot->DeleteIcon();
  }
  if (bBeast) SetBeastSlotIconMode(aSlot->SlotID(), bBeast, /*isSwap=*/true, /*isInitialize=*/false);
  if (aBeast) SetBeastSlotIconMode(bSlot->SlotID(), aBeast, /*isSwap=*/true, /*isInitialize=*/false);
  CheckSlotActive();
  Ruler().RequestSlotSwapSay({aSlot->SlotID(), bSlot->SlotID()});
  GameHost::ReloadBattleBeastStamina();
}

// Must run after a change of who sits where, because it counts the occupied slots afresh. With two
// occupied, the mark is lifted from all of them; once one of the two is emptied, the count is 1
// and the remaining one is marked.
void UILane::CheckSlotActive() {
  const auto& slots = Lobby().LaneSlots;
  const auto occupied =
      std::ranges::count_if(slots, [](const auto& each) { return each.second->IsAssigned(); });
  for (const auto& [id, slot] : slots) {
    if (occupied != 1) {
      slot->SetNoLastSlot();
    } else if (slot->IsAssigned()) {
      slot->SetLastSlot();
    }
  }
}

void UILane::SetBeastESCReady(int slotID, Ref<BeastSpirit> baby) {
  UserProperty::BeastEscQueue.push_back(baby->SelfData);
  // The icon is filed under the same data that was just queued. returnOldest takes the data from
  // the queue and finds the icon by it, so the two entries must be made together.
  entryDic.Add(baby->SelfData, pool->Pop(baby->ID()));
  // Global, so that it goes on while another tab is open.
  if (!returning.IsRunning()) returning = StartGlobalRoutine(CheckBeastESCQueue());
  Ruler().RequestSlotEjectSay({slotID});
}

// Returns the oldest beast every four seconds of unpaused real time, and ends when the queue is
// empty. Two beasts ejected at 0 and 1 seconds come back at about 4 and 8, because the timer
// starts again after each return and not with each arrival.
Routine UILane::CheckBeastESCQueue() {
  constexpr float kReturnGap = 4;

  PlayOnQueueRow("Show");
  float timer = 0;
  while (!UserProperty::BeastEscQueue.empty()) {
    co_await NextFrame();
    // Skips the timer, so a pause does not shorten the wait. The frame is awaited at the top of
    // the loop, which keeps this from spinning.
    if (App::Instance()->IsPaused()) continue;
    timer += Clock::RealDelta();
    if (timer < kReturnGap) continue;
    timer = 0;
    returnOldest();
  }
  PlayOnQueueRow("Hide");
}

void UILane::returnOldest() {
  const BeastDataPtr data = UserProperty::BeastEscQueue.front();
  UserProperty::BeastEscQueue.pop_front();
  pool->Push(entryDic.At(data));
  entryDic.Remove(data);

  const auto& babies = Ruler().Babies;
  // The queue holds only data, so the figure is looked up by its serial number. If it is no longer
  // among the babies, its icon and queue entry are still cleared and nothing is returned.
  const auto baby = std::ranges::find(babies, data->Serial, [](auto each) { return each->SelfData->Serial; });
  if (baby != babies.end()) SetBeastReturnLobby(*baby);
}

void UILane::SetBeastReturnLobby(Ref<BeastSpirit> baby) {
  const auto figure = baby->Host();
  baby->ResetSortLayer();
  // Follows the lobby's present state instead of simply switching touch on, since a beast can come
  // back while beasts take no touches.
  baby->Coll2D()->SetEnabled(Ruler().BeastsTakeTouch());

  // Relative to the slot, so it has to be set before the figure gets its new parent.
  figure->SetLocalPosition({0, -0.5f, 0});
  figure->SetParent(Lobby().BeastParent);
  // The slot lies at the canvas's depth, where the pages would not hide a beast.
  figure->SetPosition({Vec2(figure->Position()), 0});

  baby->SetBeastSize(LobbyRuler::GetBeastSize(baby->ID()));
  figure->SetActive(true);
  baby->SetCurrentState(ePawnState::Lobby_Idle);
  UserProperty::BeastInLobby.push_back(baby->SelfData);
}

void UILane::SetAllLaneSlotEnableState() {
  if (!Ruler().IsInitialized) return;
  for (const auto& [id, slot] : Lobby().LaneSlots) {
    if (!slot->IsEarned()) continue;
    slot->SetIsEnable(true);
    // The opposite of the slot's own flag. This pairing makes the hold checker use its slow pen
    // timings; SetAllLaneSlotDisableState turns both round and so selects the quick ones.
    slot->HoldChecker->IsEnable = false;
  }
}

void UILane::SetAllLaneSlotDisableState() {
  if (!Ruler().IsInitialized) return;
  for (const auto& [id, slot] : Lobby().LaneSlots) {
    slot->SetIsEnable(false);
    slot->HoldChecker->IsEnable = true;
  }
}

void UILane::SetAllLaneSlotShowRoleColor() {
  if (!Ruler().IsInitialized) return;
  for (const auto& [id, slot] : Lobby().LaneSlots) slot->ShowBeastRoleColor();
}

void UILane::SetAllLaneSlotHideRoleColor() {
  if (!Ruler().IsInitialized) return;
  for (const auto& [id, slot] : Lobby().LaneSlots) slot->HideBeastRoleColor();
}

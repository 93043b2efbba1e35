// The five lane slots as a whole, LobbyRuler's BattleSlot. It moves beasts between the lobby, the slots and
// the return queue, tells the battle of each move, and decides what a dropped beast has landed on.
#pragma once

#include "data/BeastData.h"
#include "engine/Engine.h"
#include "engine/base/Dictionary.h"

class BeastSpirit;
class UIBeastLaneSlot;
class UILaneESCElement;
class UILaneESCPool;

class UILane {
 public:
  void Initialize();

  // A picked beast was let go: over a slot, the mutant machine, the trash or the pen.
  void CheckBeastDropAction(Ref<BeastSpirit> spirit);
  // A slot's icon was let go away from that slot.
  void CheckSlotTouchEndState(Ref<UIBeastLaneSlot> touchDownSlot);
  // Finds the first slot under the finger.
  bool IsTouchEndOverSlot(Ref<UIBeastLaneSlot>& touchUpSlot) const;

  // Parks the beast, hidden, in the slot and shows its icon there.
  void SetBeastSlotIconMode(int slotID, Ref<BeastSpirit> spirit, bool isSwap, bool isInitialize);
  void SwapSlotBeast(Ref<UIBeastLaneSlot> aSlot, Ref<UIBeastLaneSlot> bSlot);
  // Marks the only occupied slot, which cannot be emptied.
  void CheckSlotActive();

  // The return queue gives one ejected beast back to the lobby every few seconds.
  void SetBeastESCReady(int slotID, Ref<BeastSpirit> baby);
  void SetBeastReturnLobby(Ref<BeastSpirit> baby);
  engine::Routine CheckBeastESCQueue();

  // These do nothing until the beasts are loaded. Disabled slots take no drops, and show a beast's figures
  // when held instead.
  void SetAllLaneSlotEnableState();
  void SetAllLaneSlotDisableState();
  void SetAllLaneSlotShowRoleColor();
  void SetAllLaneSlotHideRoleColor();

 private:
  void returnOldest();

  Ref<UILaneESCPool> pool;
  Dictionary<BeastDataPtr, Ref<UILaneESCElement>> entryDic;
  engine::RoutineHandle returning;
};

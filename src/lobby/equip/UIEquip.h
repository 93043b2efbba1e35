// The equipment page's controller, LobbyRuler::EquipMaster. It knows every slot by its place code (see
// EquipPlace.h), decides every move, and turns the slots' presses, holds and drags into moves. The items
// themselves live only in UserProperty::EquipList.
#pragma once

#include <string>
#include <vector>

#include "data/Broadcaster.h"
#include "data/EquipData.h"
#include "data/EquipPlace.h"
#include "data/eBeastRole.h"
#include "engine/Engine.h"
#include "engine/base/Dictionary.h"

namespace engine {
class Image;
struct Sprite;
}  // namespace engine

class UIEquipEmergencySlot;
class UIEquipInventorySlot;
class UIEquipMicrowaveButton;
class UIEquipMicrowaveSlot;
class UIEquipSetSlot;
class UIEquipSlot;
class UIEquipTrashSlot;

class UIEquip {
 public:
  enum class eTouchState { NoEvent, BeginTouch, Drag, HoldTouch };

  // The icon that follows the finger.
  struct DragItem {
    int StartSlot = equip_place::kNone;
    Ref<Object> ItemObj;
    Ref<engine::Image> Icon;
  };

  static constexpr int maxInvenID = EquipData::kInventorySlots;

  // Every code that has a slot, in the order in which a drop looks for its target.
  std::vector<int> AllSlotIDList{equip_place::kTrash, equip_place::kPlateA, equip_place::kPlateB,
                                 equip_place::kEmergency};
  Dictionary<int, Ref<UIEquipSetSlot>> SetSlotDic;
  Dictionary<int, Ref<UIEquipInventorySlot>> InvenSlotDic;
  DragItem CurrentPickItem;
  eTouchState TouchState = eTouchState::NoEvent;

  static Broadcaster<>& OnEquipLootBroadcaster() { return onEquipLootMic.Broadcaster(); }
  static Broadcaster<>& OnEquipCookBroadcaster() { return onEquipCookMic.Broadcaster(); }

  static const std::vector<Ref<UIEquipMicrowaveSlot>>& MicrowaveSlots();
  static Ref<UIEquipMicrowaveButton> MicrowaveButton();
  static Ref<UIEquipEmergencySlot> EmergencySlot();
  static Ref<UIEquipTrashSlot> TrashSlot();

  // Views

  void Initialize();
  // Shows every item in its slot. It clears none: whatever takes an item away does that.
  void ReloadInfo();
  void ReloadByCandy();
  // Only the lowest locked inventory slot is for sale.
  void SetReadyUnlockableInven();
  void ShowEquipGuide();

  // Queries. The first two give nothing for a code without a slot or an item.

  Ref<UIEquipSlot> GetSlot(int place) const;
  static EquipDataPtr GetItemInSlot(int place);
  // The emergency slot's code when the inventory is full.
  int GetFirstEmptyInvenSlotID() const;

  static const engine::Sprite* GetItemIcon(int id);
  static Color GetGradeColor(int grade);
  static Color GetLevelColor(int level);
  static Color GetRoleColor(eBeastRole role);
  // "RRGGBBAA", for a colour tag.
  static std::string ColorCode(Color color);
  // The name and level, with colour tags.
  static std::string GetItemFullNameSet(int id, int level);

  // Only with an item on each plate.
  static float GetBaseCookTimeMin();
  // False when the plates hold something that cooking cannot raise.
  static bool IsCookableState();

  // Requests

  // A new item of level 1. An id of 0 or less draws one that suits the stage, if any does.
  void LootEquipItem(int id);
  void MoveItem(const EquipDataPtr& item, int place);
  void SwapItem(int placeA, int placeB);
  void RequestThrowAwayItem(int place);
  void RequestStartCook();
  // Turns the plates' items into the result.
  void RequestPrepareCookedItem();
  void PickOutCookedItem(const EquipDataPtr& item);
  // A find that waits in the emergency slot goes to the first inventory slot that frees, unless the bin is
  // still asking about an item that may need that slot back.
  void SettleWaitingFind();

  // Gestures, from the slots

  void OnTouchDown(int /*place*/) { TouchState = eTouchState::BeginTouch; }
  void OnStartHold(int place);
  void OnStartDrag(int place);
  void OnDraging(float x, float y, float z);
  void OnTouchUp(int place);
  // A slot that is hidden under the finger will never hear it lift.
  void OnSlotHidden(int place);
  // The open slot under the finger, or kNone.
  int GetCurrentTouchOverSlot() const;

 private:
  void createSetSlots();
  void createInventorySlots();
  void unlockReachedSetSlots();

  static inline Broadcaster<>::MIC onEquipLootMic, onEquipCookMic;
};

// One of the five slots whose beasts fight. It takes dropped beasts, and lets its own be dragged away.
#pragma once

#include "lobby/lanes/UIEventTrigger.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine

class BeastSpirit;
class FXDeactiveSelf;
class UIBeastLaneSlotHoldCheck;
class UILane;

class UIBeastLaneSlot : public UIEventTrigger {
 public:
  Ref<engine::Button> Slot;
  Ref<engine::Image> ScreenMask;
  Color EnabledMaskColor, DisabledMaskColor;
  Ref<Object> BeastParent;
  Ref<engine::Slider> StaminaGauge;
  Ref<engine::Image> StaminaGaugeImg;
  Color FullStaminaColor, MidStamiaColor, LowStaminaColor;
  // Refuses to empty the last slot. It hides itself again.
  Ref<Object> AlertMask;
  // Enabling it plays the unlocking.
  Ref<engine::Animator> LockSticker;
  Ref<engine::Text> LockStickerText;
  Ref<Object> ActiveFXObj;
  Ref<engine::Slider> BeastEnterIndicator;
  Ref<engine::Image> BeastRole;
  Ref<FXDeactiveSelf> RoleEmphasisFX;
  Ref<UIBeastLaneSlotHoldCheck> HoldChecker;
  Ref<engine::Image> BeastIconRenderer;
  Ref<Object> BeastIconEdge;

  Ref<BeastSpirit> AssignedSpirit;

  void Initiailize(int id);
  int SlotID() const { return slotID; }
  bool IsAssigned() const { return static_cast<bool>(AssignedSpirit); }
  bool IsEnable() const;
  void SetIsEnable(bool enable);
  Ref<Object> BeastIconObj() const;

  void EntryBeast(Ref<BeastSpirit> pickedBeast);
  // `isAlterEntry`: another beast is taking its place, so even the last slot lets go.
  void EjectBeast(bool isAlterEntry);
  void DeleteAssign();
  void CreateIcon(Ref<BeastSpirit> spirit);
  void DeleteIcon();
  void SetLastSlot() { isLastSlot = true; }
  void SetNoLastSlot() { isLastSlot = false; }

  // The stage that opens it has been cleared.
  bool IsEarned() const;
  void SetLockSlot();
  void SetUnlockSlot();
  void SetUnlockFXStart();

  // Only for a slot that UserProperty::BeastSlots lists.
  void ReloadBeastStamina();
  void SetBeastStaminaGauge(float ratio);

  void ShowBeastRoleColor();
  void HideBeastRoleColor();
  void RoleEmphasis();

  // A hold has opened the beast's figures: lifting the finger must not move the beast.
  void ForgetPress();

  void OnPointerDownDelegate(const PointerData& data) override;
  void OnPointerEnterDelegate(const PointerData& data) override;
  void OnPointerExitDelegate(const PointerData& data) override;
  void OnPointerUpDelegate(const PointerData& data) override;
  void OnPointerBeginDragDelegate(const PointerData& data) override;

 private:
  void setOver(bool over);
  engine::Routine dragFakeBeast();
  engine::Routine ActionIndicatorEntry();

  UILane* BattleSlot = nullptr;
  int slotID = 0;
  bool isLastSlot = false;
  bool isTouchDownSlot = false;
  bool isOnDrag = false;
  engine::NotCloned<engine::RoutineHandle> leaving, entryIndicator;
};

// Sits beside a slot's lock sticker, and opens the slot when the sticker has come off.
class UILaneSlotUnlockAniEvent : public engine::Component {
 public:
  Ref<UIBeastLaneSlot> Slot;

  void UnlockAniFinished() { Slot->SetUnlockSlot(); }

  void OnMessage(const engine::Message& message) override {
    if (message.name == "UnlockAniFinished") UnlockAniFinished();
  }
};

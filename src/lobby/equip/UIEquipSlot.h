// A place of the equipment page that can show an item, and the plainer kinds of it. A slot reports what the
// finger does and leaves every move to UIEquip.
#pragma once

#include "data/EquipData.h"
#include "lobby/lanes/UIEventTrigger.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class FXDeactiveSelf;
class UIEquip;

class UIEquipSlot : public UIEventTrigger {
 public:
  // Interactable while the slot is open.
  Ref<engine::Button> Slot;
  Ref<engine::Image> Icon;
  Ref<engine::Text> Level;
  Ref<Object> LockMask;

  // Its place code.
  int SlotID = 0;
  UIEquip* EquipMaster = nullptr;

  virtual void Initialize(UIEquip& master, int place);
  bool IsLocked() const;
  virtual void SetLockSlot();
  virtual void SetUnlockSlot();
  virtual void SetPlaceEquip(const EquipDataPtr& item);
  virtual void SetClearEquip();
  // The item pales while it is dragged, and is cleaned afterwards.
  virtual void SetCleanIcon();
  virtual void SetPickedEquip();

  void OnPointerDownDelegate(const PointerData& data) override;
  void OnPointerEnterDelegate(const PointerData& data) override;
  void OnPointerExitDelegate(const PointerData& data) override;
  void OnPointerUpDelegate(const PointerData& data) override;
  void OnPointerBeginDragDelegate(const PointerData& data) override;
  void OnPointerDragDelegate(const PointerData& data) override;
  void StartDetectHold() override;
  void OnDisabled() override;

 private:
  void setOver(bool over);

  // On the screen. The first eases towards the second, so the icon catches up with the finger.
  Vec2 FirstTouchPos{0}, DragStartPos{0};
};

// What lies here is worn.
class UIEquipSetSlot : public UIEquipSlot {
 public:
  Ref<engine::Text> UnlockLimitText;
  Ref<FXDeactiveSelf> ActiveFX;

  Color RoleColor;

  void SetLockSlot() override;
  void SetPlaceEquip(const EquipDataPtr& item) override;
  void RoleEmphasis();
};

// A slot that new items arrive in. It marks them until they are touched.
class UIEquipMarkedSlot : public UIEquipSlot {
 public:
  Ref<Object> AlertMark;

  void SetMarkActive() { AlertMark->SetActive(true); }
  void SetMarkDeactive() { AlertMark->SetActive(false); }

  void SetClearEquip() override;
  void OnPointerDownDelegate(const PointerData& data) override;
};

// Seen only while it holds an item.
class UIEquipEmergencySlot : public UIEquipMarkedSlot {
 public:
  void SetPlaceEquip(const EquipDataPtr& item) override;
  void SetClearEquip() override;
};

// One of the cooker's plates.
class UIEquipMicrowaveSlot : public UIEquipSlot {
 public:
  void SetPlaceEquip(const EquipDataPtr& item) override;
  void SetClearEquip() override;
};

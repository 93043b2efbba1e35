// The machine that turns a dropped beast into its mutant, for candy. It appears once a mutant is known.
#pragma once

#include "lobby/lanes/UIEventTrigger.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

class BeastSpirit;
class FXDeactiveSelf;
class UIMatantMachineWindow;

class UIMutantMachine : public UIEventTrigger {
 public:
  Ref<Object> UIParent;
  Ref<engine::Button> Help;
  Ref<UIMatantMachineWindow> Window;
  Ref<Object> BeastParent;
  Ref<engine::RectTransform> MachineRect;
  Ref<Object> CageParent, CageT, CageStartT, CageEndT;
  Ref<FXDeactiveSelf> ChangeFXObj;
  Ref<Object> Icon;
  Ref<FXDeactiveSelf> FirstShowFX;

  void SetActive(bool active) { UIParent->SetActive(active); }
  bool IsUsable() const { return UIParent->ActiveSelf(); }
  bool IsTouchEnter() const { return IsOverSlot; }
  void ExecuteFXFirstShow();

  void RequestChangeBeast(Ref<BeastSpirit> target);
  void ShowHelpWindow();

  void OnCreated() override;
  void OnPointerEnterDelegate(const PointerData& data) override;
  void OnPointerExitDelegate(const PointerData& data) override;

 private:
  static constexpr Vec2 defaultSize{62, 58}, kOpenSize{85, 85};

  void ShowPopupChangeBeast(Ref<BeastSpirit> target, bool isLocked);
  void CancelChangeBeast(Ref<BeastSpirit> target, bool isLocked);
  void ExecuteChangeBeast(Ref<BeastSpirit> target, bool isLocked);
  engine::Routine ChangeEvent(Ref<BeastSpirit> target);

  void SetDefaultSlotState();
  engine::Routine ExtendSlot() { return openTo(MachineRect, kOpenSize); }
  engine::Routine RestoreSlot() { return shutTo(MachineRect, defaultSize); }
  engine::Routine moveCage(Ref<Object> to, float speed, Ref<BeastSpirit> inside);

  // From the drop until the cage is back, or the player declines.
  bool changing = false;
  engine::NotCloned<engine::RoutineHandle> resizing;
};

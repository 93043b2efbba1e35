// The bin. It opens up under a held beast, and deletes one that is dropped on it once the player has agreed.
#pragma once

#include "lobby/lanes/UIEventTrigger.h"

namespace engine {
class RectTransform;
}

class BeastSpirit;
class FXDeactiveSelf;

class UIBeastTrash : public UIEventTrigger {
 public:
  static constexpr float kRestSize = 33, kOpenSize = 68;

  // Where the beast waits for the answer.
  Ref<Object> BeastParent;
  Ref<engine::RectTransform> TrashRect;
  Ref<FXDeactiveSelf> DeleteFXObj;

  bool IsTouchEnter() const { return IsOverSlot; }
  void RequestDeleteBeast(Ref<BeastSpirit> target);

  void OnPointerEnterDelegate(const engine::PointerData& data) override;
  void OnPointerExitDelegate(const engine::PointerData& data) override;
  void OnCreated() override;

 private:
  engine::Routine ExtendSlot() { return openTo(TrashRect, Vec2(kOpenSize)); }
  engine::Routine RestoreSlot() { return shutTo(TrashRect, Vec2(kRestSize)); }
  void close();

  void ShowPopupDelBeast(Ref<BeastSpirit> target, bool isLocked);
  void ShowPopupDelLockedBeast(Ref<BeastSpirit> target);
  void CancelDeleteBeast(Ref<BeastSpirit> target, bool isLocked);
  void ExecuteDeleteBeast(Ref<BeastSpirit> target);
  void endQuestion();

  // A question is open.
  bool requested = false;
};

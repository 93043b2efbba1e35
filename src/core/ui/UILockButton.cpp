/*
 * Swaps a lock for the objects it stands in for. Initialize either unlocks at once or hides them
 * and waits, checking the level again when the account window closes; the late unlock also plays
 * an emphasis for each object it shows.
 */
#include "core/ui/UILockButton.h"

#include "core/FloorsAbove.h"
#include "core/ui/UIUnlockEmphasis.h"
#include "data/UserProperty.h"
#include "engine/ui/Graphic.h"

void UILockButton::Initialize() {
  if (std::exchange(initialized, true)) return;
  if (forceUnlock || UserProperty::AccountLevel >= UnlockFactor)
    return UnlockButton(/*activeEmphasis=*/false);

  Host()->SetActive(true);
  if (UnlockGuide) UnlockGuide->SetText(std::to_string(UnlockFactor));
  for (const auto& object : HideObjOnLock) object->SetActive(false);
  stopWaiting = core_above::Lobby->OnAccountWindowClosed().Subscribe([self = Ref(this)] {
    if (UserProperty::AccountLevel >= self->UnlockFactor) self->UnlockButton(/*activeEmphasis=*/true);
  });
}

void UILockButton::UnlockButton(bool activeEmphasis) {
  // Ends the wait, so that closing the account window later does not unlock a second time.
  engine::Call(stopWaiting);
  for (const auto& object : HideObjOnLock) {
    object->SetActive(true);
    if (!activeEmphasis) continue;
    const auto emphasis = engine::Clone(core_above::Lobby->UnlockEmphasis(), Host()->Parent());
    emphasis->Host()->SetPosition(Host()->Position());
    emphasis->Host()->SetLocalScale(1);
    emphasis->OneTimePlay();
  }
  Host()->SetActive(false);
}

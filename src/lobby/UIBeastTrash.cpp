/*
 * Asks before deleting a beast dropped on the bin, and asks a second time if the beast was locked.
 * RequestDeleteBeast turns the beasts' touch off, and both outcomes, cancel and delete, go through
 * endQuestion, which turns it on again and shuts the bin. The beast's former lock is carried along
 * in the popup callbacks rather than kept in a field.
 */
#include "lobby/UIBeastTrash.h"

#include "core/App.h"
#include "core/GameHost.h"
#include "core/fx/FXDeactiveSelf.h"
#include "core/ui/UIService.h"
#include "data/Localize.h"
#include "data/Words.h"
#include "engine/ui/RectTransform.h"
#include "lobby/BeastSpirit.h"
#include "lobby/LobbyRuler.h"

using namespace engine;

namespace {

constexpr int kTitle = 93000000, kQuestion = 93000001, kDelete = 93000002, kLockedQuestion = 93000011,
              kDeleted = 93000020;

// The back key gets the same action as the cancel button, so leaving that way restores the beast
// too.
void Ask(int question, int height, Action confirm, Action cancel) {
  App::Instance()->UI->ShowPopupWindow({.WidthSize = 165,
                                        .HeightSize = height,
                                        .Title = Localize::Word(kTitle),
                                        .Content = Localize::Word(question),
                                        .LBttnText = Localize::Word(kDelete),
                                        .RBttnText = Localize::Word(word::kCancel),
                                        .LBttnAction = std::move(confirm),
                                        .RBttnAction = cancel,
                                        .BackAction = cancel});
}

}  // namespace

void UIBeastTrash::OnCreated() {
  TouchOverFXObj->SetActive(false);
  DeleteFXObj->Host()->SetActive(false);
}

// The bin

void UIBeastTrash::OnPointerEnterDelegate(const PointerData&) {
  if (!GameHost::LobbyRuler->IsOnClickBeast) return;
  // A shrink still running would work on the same rect as the growth, so it is stopped first.
  StopAllRoutines();
  StartRoutine(ExtendSlot());
  IsOverSlot = true;
  TouchOverFXObj->SetActive(true);
}

void UIBeastTrash::OnPointerExitDelegate(const PointerData&) {
  IsOverSlot = false;
  // While a question is open the bin stays open, though the finger has left it; endQuestion shuts
  // it.
  if (!requested) close();
}

void UIBeastTrash::close() {
  TouchOverFXObj->SetActive(false);
  StopAllRoutines();
  StartRoutine(RestoreSlot());
}

// The questions

void UIBeastTrash::RequestDeleteBeast(Ref<BeastSpirit> target) {
  requested = true;
  // The beast stays locked while the question is open. An unlocked one gives wasLocked = false,
  // which a cancel writes back.
  const bool wasLocked = std::exchange(target->SelfData->IsLock, true);
  target->Host()->SetPosition(Vec3(Vec2(BeastParent->Position()), 0));
  GameHost::LobbyRuler->RequestBeastTouchDisable();
  ShowPopupDelBeast(target, wasLocked);
}

void UIBeastTrash::ShowPopupDelBeast(Ref<BeastSpirit> target, bool isLocked) {
  const Ref self = this;
  Ask(
      kQuestion, 100,
      [=] { isLocked ? self->ShowPopupDelLockedBeast(target) : self->ExecuteDeleteBeast(target); },
      [=] { self->CancelDeleteBeast(target, isLocked); });
}

void UIBeastTrash::ShowPopupDelLockedBeast(Ref<BeastSpirit> target) {
  const Ref self = this;
  // Only a beast that was locked gets here, so cancelling restores true.
  Ask(
      kLockedQuestion, 130, [=] { self->ExecuteDeleteBeast(target); },
      [=] { self->CancelDeleteBeast(target, /*isLocked=*/true); });
}

void UIBeastTrash::CancelDeleteBeast(Ref<BeastSpirit> target, bool isLocked) {
  target->SelfData->IsLock = isLocked;
  target->DropOnLobby();
  endQuestion();
}

void UIBeastTrash::ExecuteDeleteBeast(Ref<BeastSpirit> target) {
  GameHost::LobbyRuler->RemoveBeastBaby(target);
  DeleteFXObj->Play();
  endQuestion();
  App::Instance()->UI->ShowSplash(Localize::Word(kDeleted));
}

void UIBeastTrash::endQuestion() {
  requested = false;
  close();
  GameHost::LobbyRuler->RequestBeastTouchEnable();
}

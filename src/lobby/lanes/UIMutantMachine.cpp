/*
 * Changes a beast dropped on the machine into its mutant, for a price. RequestChangeBeast turns
 * the beast away or holds it and opens the window, whose answer leads to CancelChangeBeast, or
 * through ExecuteChangeBeast to ChangeEvent. `changing` stays set from the question until the
 * cancel or the end of the change, and keeps a second beast out. The beast's IsLock is borrowed
 * while the question is open, so its real value travels along as isLocked.
 */
#include "lobby/lanes/UIMutantMachine.h"

#include "core/App.h"
#include "core/GameHost.h"
#include "core/fx/FXDeactiveSelf.h"
#include "core/ui/Notice.h"
#include "core/ui/UIService.h"
#include "data/GameData.h"
#include "data/Localize.h"
#include "data/UserProperty.h"
#include "engine/ui/Controls.h"
#include "lobby/BeastSpirit.h"
#include "lobby/LobbyRuler.h"
#include "lobby/lanes/UIMatantMachineWindow.h"
#include "platform/AdManager.h"

using namespace engine;

namespace {

constexpr int kTitle = 60000000, kBrewing = 60000005, kFinished = 60000006, kAlreadyMutant = 60000011,
              kHelp = 60000012, kBusy = 50799998;

LobbyRuler& Ruler() { return *GameHost::LobbyRuler; }
void Say(int word) { App::Instance()->UI->ShowSplash(Localize::Word(word)); }

// Beasts stand nearer the camera than the canvas does.
void Seat(Ref<BeastSpirit> beast, Ref<Object> seat) {
  beast->Host()->SetPosition({Vec2(seat->Position()), 0});
}

// Restores the lock the beast arrived with before it goes back to the lobby.
void GiveBack(Ref<BeastSpirit> beast, bool isLocked) {
  beast->SelfData->IsLock = isLocked;
  beast->DisplayLockInfo();
  beast->DropOnLobby();
  beast->SetCurrentState(ePawnState::Lobby_OutFence);
}

}  // namespace

void UIMutantMachine::OnCreated() {
  TouchOverFXObj->SetActive(false);
  ChangeFXObj->Host()->SetActive(false);
  Help->OnClick.Add([this] {
    ShowHelpWindow();
    AdManager::Instance()->ShowInter();
  });
  CageT->SetPosition(CageStartT->Position());
  CageParent->SetActive(false);
  MachineRect->SetSize(defaultSize);
}

void UIMutantMachine::ExecuteFXFirstShow() {
  constexpr float kDelay = 0.05f;
  FirstShowFX->PlayRandomDelay(kDelay, kDelay);
}

void UIMutantMachine::ShowHelpWindow() {
  if (Ruler().IsOnClickBeast) return;
  ShowNotice(kTitle, Localize::Word(kHelp), 165, 140);
}

// A beast held over the machine

void UIMutantMachine::OnPointerEnterDelegate(const PointerData&) {
  // Only a held beast opens the machine up; a bare finger does not, nor does anything while a
  // change is under way.
  if (changing || !Ruler().IsOnClickBeast) return;
  resizing.Stop();
  resizing = StartRoutine(ExtendSlot());
  IsOverSlot = true;
  TouchOverFXObj->SetActive(true);
  Icon->SetActive(false);
}

void UIMutantMachine::OnPointerExitDelegate(const PointerData&) {
  IsOverSlot = false;
  // During a change the size and the icon belong to ChangeEvent, so leaving the machine only
  // clears the flag.
  if (!changing) SetDefaultSlotState();
}

void UIMutantMachine::SetDefaultSlotState() {
  TouchOverFXObj->SetActive(false);
  Icon->SetActive(true);
  resizing.Stop();
  resizing = StartRoutine(RestoreSlot());
}

// The question

void UIMutantMachine::RequestChangeBeast(Ref<BeastSpirit> target) {
  // Read before IsLock is overwritten below, or a cancel would give every beast back locked.
  const bool isLocked = target->SelfData->IsLock;
  if (changing) {
    // Not CancelChangeBeast, which would also clear `changing` and enable touch in the middle of
    // the other beast's change.
    GiveBack(target, isLocked);
    Say(kBusy);
    return;
  }
  IsOverSlot = false;
  if (IsMutant(target->ID())) {
    CancelChangeBeast(target, isLocked);
    Say(kAlreadyMutant);
    return;
  }

  changing = true;
  // The lock keeps the automatic merge off it.
  target->SelfData->IsLock = true;
  target->IgnoresTouch = true;
  Seat(target, BeastParent);
  // Beasts take no touches while the question is open. Both answers must enable them again.
  Ruler().RequestBeastTouchDisable();
  ShowPopupChangeBeast(target, isLocked);
}

void UIMutantMachine::ShowPopupChangeBeast(Ref<BeastSpirit> target, bool isLocked) {
  const Ref self = this;
  Window->ShowPopup(
      target->ID(), [=] { self->CancelChangeBeast(target, isLocked); },
      [=] { self->ExecuteChangeBeast(target, isLocked); });
}

// Undoes what RequestChangeBeast set up. It also serves a dropped mutant, for which the question
// never opened.
void UIMutantMachine::CancelChangeBeast(Ref<BeastSpirit> target, bool isLocked) {
  target->IgnoresTouch = false;
  GiveBack(target, isLocked);
  Ruler().RequestBeastTouchEnable();
  changing = false;
  SetDefaultSlotState();
}

void UIMutantMachine::ExecuteChangeBeast(Ref<BeastSpirit> target, bool isLocked) {
  const int cost = GameHost::GameDB->MutantChangeDic.At(target->ID()).Cost;
  // Checked once more at the moment of paying. If the Candy no longer suffices, this counts as a
  // cancel: the beast goes back and nothing is charged.
  if (UserProperty::Candy.Value() < cost) return CancelChangeBeast(target, isLocked);

  UserProperty::Candy.Add(-cost);
  Ruler().RequestBeastTouchEnable();
  // ChangeEvent opens the slot itself, and a resize still running from the hover would pull at the
  // same rectangle.
  resizing.Stop();
  StartRoutine(ChangeEvent(target));
}

// The change

Routine UIMutantMachine::ChangeEvent(Ref<BeastSpirit> target) {
  constexpr float kBrewTime = 4.5f, kOpenTime = 1;
  constexpr float kOpenSpeed = 5, kCloseSpeed = 12;

  co_await ExtendSlot();
  CageParent->SetActive(true);
  // Worked out now, while the target still exists; it is removed before the mutant is added.
  const int mutantID = MutantOf(target->ID());
  Say(kBrewing);
  co_await NextFrame();

  Icon->SetActive(true);
  target->DropOnLobby();
  TouchOverFXObj->SetActive(false);
  ChangeFXObj->Host()->SetActive(true);
  co_await NextFrame();
  ChangeFXObj->Play();
  co_await NextFrame();

  App::PlayUISound("Lobby_MutantMachine");
  Ruler().RemoveBeastBaby(target);
  const auto mutant = Ruler().AddNewBeastSpirit(mutantID, BeastParent->Position(), /*staminaRate=*/1,
                                                ePawnState::Lobby_Picked);
  // Keeps the mutant out of the player's reach until the cage has opened, when this is taken back.
  mutant->IgnoresTouch = true;
  mutant->SelfData->IsLock = true;
  mutant->DisplayLockInfo();
  co_await Seconds(kBrewTime);

  Icon->SetActive(false);
  Say(kFinished);
  co_await moveCage(CageEndT, kOpenSpeed, mutant);

  Ruler().RequestAnnounceNewBeast(mutantID);
  LobbyRuler::ShowMutantAlarm(mutantID);
  mutant->IgnoresTouch = false;
  mutant->SetCurrentState(ePawnState::Lobby_OutFence);
  co_await RealSeconds(kOpenTime);

  co_await moveCage(CageStartT, kCloseSpeed, nullptr);
  CageParent->SetActive(false);
  co_await RestoreSlot();
  Icon->SetActive(true);
  // Cleared last. Until the cage is back and the slot has shrunk, another beast is told that the
  // machine is busy.
  changing = false;
}

// Eases the cage towards a point and stops within 0.1 of it, without snapping to it. Only x and y
// are compared, so a difference in depth cannot keep the loop alive. At 60 frames a second, speed
// 5 covers a twelfth of the remaining way per frame and speed 12 a fifth.
Routine UIMutantMachine::moveCage(Ref<Object> to, float speed, Ref<BeastSpirit> inside) {
  constexpr float kNearEnough = 0.1f;

  while (glm::distance(Vec2(CageT->Position()), Vec2(to->Position())) > kNearEnough) {
    CageT->SetPosition(Lerp(CageT->Position(), to->Position(), Clock::RealDelta() * speed));
    // Set anew each frame, so the mutant stays on its seat while the cage moves. On the way back
    // the cage is empty and `inside` is null.
    if (inside) Seat(inside, BeastParent);
    co_await NextFrame();
  }
}

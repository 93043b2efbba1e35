/*
 * Turns a long press into repeated clicks. A press starts CheckHold, which fills the gauge and
 * then hands over to the virtual OnHoldButton, where the derived classes click at their own pace.
 * Lifting the finger, leaving the button, a cancel or disabling the component all lead to endHold,
 * which stops whichever routine is running.
 */
#include "lobby/upgrades/UILevelUPButtonEventTrigger.h"

#include "engine/ui/Controls.h"

using engine::Pointer;
using engine::PointerData;
using engine::Routine;

void UILevelUPButtonEventTrigger::OnStart() {
  const auto relay = Host()->GetOrAdd<engine::EventRelay>();
  relay->PassesDragsOn = true;
  const auto listen = [&](Pointer event, auto handler) {
    // A pointer to a virtual method still calls the derived class's override, so subclasses need
    // not register again.
    relay->On(event).Add([self = Ref(this), handler](const PointerData& data) { (*self.*handler)(data); });
  };
  listen(Pointer::Down, &UILevelUPButtonEventTrigger::OnPointerDownDelegate);
  listen(Pointer::Exit, &UILevelUPButtonEventTrigger::OnPointerExitDelegate);
  listen(Pointer::Up, &UILevelUPButtonEventTrigger::OnPointerUpDelegate);
  listen(Pointer::Cancel, &UILevelUPButtonEventTrigger::OnPointerCancelDelegate);
  listen(Pointer::Drag, &UILevelUPButtonEventTrigger::OnPointerHoldDelegate);
  endHold();
}

// Also on a grey button: the money may come while the finger stays down, and the hold then buys.
void UILevelUPButtonEventTrigger::OnPointerDownDelegate(const PointerData&) {
  startHold = true;
  StartRoutine(CheckHold());
}

Routine UILevelUPButtonEventTrigger::CheckHold() {
  for (float timer = 0; startHold;) {
    co_await engine::NextFrame();
    timer += engine::Clock::RealDelta();
    // The hold is complete after 0.15 + 0.6 = 0.75 s. This line then ends the loop by clearing
    // startHold, and the repeat begins.
    startHold = timer < holdCheckStartTime + holdTime;
    HoldGauge->Host()->SetActive(startHold && timer > holdCheckStartTime);
    HoldGauge->SetValue((timer - holdCheckStartTime) / holdTime);
  }
  IsButtonHold = true;
  StartRoutine(OnHoldButton());
}

// Nothing to repeat here; the await is what makes the body a coroutine.
Routine UILevelUPButtonEventTrigger::OnHoldButton() { co_await engine::NextFrame(); }

void UILevelUPButtonEventTrigger::click() {
  if (LevelUPButton->Interactable) LevelUPButton->OnClick.Raise();
}

void UILevelUPButtonEventTrigger::endHold() {
  if (HoldGauge) HoldGauge->Host()->SetActive(false);
  // Clearing the flags would not be enough: a CheckHold left running would leave its loop on a
  // false startHold and start the repeat.
  StopAllRoutines();
  startHold = IsButtonHold = false;
}

void UILevelUPButtonEventTrigger::endHoldOffButton(const PointerData& data) {
  if (data.over != data.pressedOver) endHold();
}

Routine UIBeastLevelUPEventTrigger::OnHoldButton() {
  co_await engine::NextFrame();
  for (int clicks = 1; IsButtonHold; ++clicks) {
    click();
    co_await engine::Frames(framesAfterClick(clicks));
  }
}

// The accelerating gap shrinks by 2 every second click and stays at 1 frame from the 20th click
// on. The other kind waits 2 frames after each of the first 114 clicks, then 1.
int UIBeastLevelUPEventTrigger::framesAfterClick(int clicks) const {
  constexpr int kSlowestGap = 20, kClicksAtHalfSpeed = 115;
  // 20, 18, 18, 16, 16, ...
  if (IsAccelType) return std::max(kSlowestGap - clicks / 2 * 2, 1);
  return clicks < kClicksAtHalfSpeed ? 2 : 1;
}

Routine UIGetRewardEventTrigger::OnHoldButton() {
  constexpr float kGap = 0.2f;
  while (IsButtonHold) {
    click();
    co_await engine::RealSeconds(kGap);
  }
}

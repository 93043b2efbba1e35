/*
 * Toggles a row of buttons: a click flips the state and starts a routine that eases the row to its
 * shown or parked place.
 */
#include "core/ui/UISlideButton.h"

#include "core/App.h"
#include "engine/ui/Controls.h"

void UISlideButton::OnStart() {
  ButtonRect->SetAnchoredPosition({ParkingPos, 0});
  ButtonParent->SetActive(false);
  Host()->Get<engine::Button>()->OnClick.Add([self = Ref(this)] {
    self->isSpread = !self->isSpread;
    // A click in mid-slide turns the row back from where it stands, without two routines pulling
    // at it.
    self->StopAllRoutines();
    self->StartRoutine(self->slide());
  });
}

engine::Routine UISlideButton::slide() {
  constexpr float kRate = 16, kCloseEnough = 0.1f;

  App::PlayUISound(isSpread ? "Lobby_TurnOn" : "Lobby_TurnOff");
  ButtonParent->SetActive(true);
  const float target = isSpread ? ShowPos : ParkingPos;
  for (Vec2 place = ButtonRect->AnchoredPosition(); std::abs(target - place.x) > kCloseEnough;) {
    place.x = engine::Lerp(place.x, target, kRate * engine::Clock::RealDelta());
    ButtonRect->SetAnchoredPosition(place);
    co_await engine::NextFrame();
  }
  ButtonParent->SetActive(isSpread);
}

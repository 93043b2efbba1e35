/*
 * Fills a gauge for as long as a press stays still on it. OnUpdate starts a hold when a touch
 * begins within reach, adds time while the finger keeps its place, and calls LockFail when it
 * strays or lifts; `touched` carries the hold from frame to frame.
 */
#include "meta/tutorial/UITutorialLockGauge.h"

#include "core/App.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Controls.h"
#include "lobby/BeastSpirit.h"

using namespace engine;

void UITutorialLockGauge::OnEnabled() {
  for (const auto& part : {GaugeBar->Host(), Circle->Host(), Fail->Host()}) part->SetActive(true);
  show(0);
  Fail->Play("Open");
}

void UITutorialLockGauge::OnUpdate() {
  constexpr float kReach = 1.9f;

  const Vec2 finger = App::Instance()->LobbyCamera->ScreenToWorld(Input::TouchPosition());
  if (Input::TouchBegan()) {
    elapsedTime = 0;
    lockCheckPos = finger;
    if (glm::distance(finger, Vec2(Host()->Position())) < kReach) {
      SelfAnim->Play("DragGauge_Touch");
      touched = true;
    }
  }
  if (touched && Input::TouchHeld()) {
    // Measured from where the finger came down, not from the last frame, so slow drift adds up and
    // ends the hold too.
    if (glm::distance(finger, lockCheckPos) < BeastSpirit::LockDragThreshold) {
      show(elapsedTime += Clock::RealDelta());
    } else {
      LockFail();
    }
  }
  // A hold that strayed in this same frame has already cleared `touched`, so it does not fail
  // twice.
  if (touched && Input::TouchEnded()) LockFail();
}

void UITutorialLockGauge::LockFail() {
  Fail->Play("FadeOut");
  SelfAnim->Play("DragGauge_FadeOut");
  touched = false;
}

void UITutorialLockGauge::show(float seconds) {
  GaugeBar->SetValue(seconds);
  Circle->SetValue(seconds);
}

/*
 * On "StartCrumble" a routine lowers the host by five units, faster each frame, then shows the
 * debris and sets "DeathEnd". Initialize must have handed over the debris before that.
 */
#include "battle/actors/WreckCrumble.h"

#include "engine/animation/Animator.h"

void WreckCrumble::OnStart() { Animator->SetBool("DeathEnd", false); }

void WreckCrumble::OnMessage(const engine::Message& message) {
  if (message.name == "StartCrumble") StartCrumble();
}

void WreckCrumble::StartCrumble() {
  constexpr float kDepth = 5;
  StartRoutine(crumble(Host()->Position().y - kDepth));
}

engine::Routine WreckCrumble::crumble(float crumbleTargetY) {
  while (Host()->Position().y > crumbleTargetY) {
    // The speed gains one unit per second each second, so from 0.05 the five units take about 3.1
    // seconds.
    crumbleSpeed += engine::Clock::Delta();
    Host()->Translate({0, -engine::Clock::Delta() * crumbleSpeed, 0});
    co_await engine::NextFrame();
  }
  debrisObj->SetActive(true);
  Animator->SetBool("DeathEnd", true);
}

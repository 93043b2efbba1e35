/*
 * Times a swing from an animator state's hooks: entering and updating add up the elapsed time, the
 * curve is read at that time's share of the clip, and leaving the state resets both fields so that
 * the next swing can hit again.
 */
#include "battle/actors/Attack1StateBehaviour.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"

void Attack1StateBehaviour::HookInto(engine::State& state) {
  using engine::Animator;
  static constexpr auto of = [](Animator& animator) { return animator.Host()->Get<Attack1StateBehaviour>(); };

  state.onEnter = [](Animator& animator) { of(animator)->elapsedTime += engine::Clock::Delta(); };
  // The length is copied when the hook is made, so a later change to the clip's length is not seen
  // here.
  state.onUpdate = [length = state.clip.length](Animator& animator) { of(animator)->update(length); };
  state.onExit = [](Animator& animator) {
    of(animator)->elapsedTime = 0;
    of(animator)->isCommandPlayEffect = false;
  };
}

void Attack1StateBehaviour::update(float stateLength) {
  constexpr float kPeak = 0.9f;

  if (isCommandPlayEffect) return;
  elapsedTime += engine::Clock::Delta();
  // With a length of 2, an elapsed 0.5 reads the curve at 0.25. A value of exactly 0.9 does not
  // hit yet.
  if (engine::Evaluate(attackCurve, elapsedTime / stateLength) <= kPeak) return;
  isCommandPlayEffect = true;
  Host()->Parent()->Send({"HitTarget"});
}

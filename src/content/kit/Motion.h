// Motion for the pieces of a screen.
#pragma once

#include "content/kit/Kit.h"
#include "core/ui/UIAnimationControls.h"
#include "engine/animation/Animator.h"

namespace kit {

// Plays on the piece and its children at real speed, whatever the game's.
inline Ref<engine::Animator> Animate(Node piece, engine::Controller controller) {
  auto animator = piece->Add<engine::Animator>(std::move(controller));
  piece->Add<UIAnimationSpeedController>();
  return animator;
}

inline Ref<engine::Animator> Animate(Node piece, engine::Clip clip) {
  return Animate(piece, engine::MakeController(std::move(clip)));
}

// The label swells and settles each time its text changes, and once when it first shows.
inline Ref<engine::Animator> PopWhenChanged(Ref<engine::Text> label) {
  using engine::Channel;
  static const engine::Controller pop = [] {
    const engine::Clip swell{
        .length = 0.3f,
        .tracks = {{"", Channel::Scale, {{0, 1}, {0.1f, 1.35f}, {0.3f, 1, engine::Ease::Back}}}}};
    return engine::MakeController(std::vector<engine::AnimatorLayer>{
        {.states =
             {{.name = "Still"},
              {.name = "Pop", .clip = swell, .transitions = {{.to = "Still", .atEnd = true, .blend = 0}}}},
         .fromAny = {{.to = "Pop", .when = {{"Trigger"}}, .blend = 0}}}});
  }();
  auto animator = Animate(label, pop);
  auto trigger = label->Host()->Add<AnimTriggerWhenStateChanged>();
  trigger->targetText = label;
  trigger->targetAnimator = animator;
  return animator;
}

}  // namespace kit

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

}  // namespace kit

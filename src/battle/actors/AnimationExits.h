// Hooks for `engine::State::onExit`, by which an actor learns that an animation is over or was cut short.
#pragma once

#include "battle/actors/ClipEvents.h"
#include "battle/actors/ePawnState.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"

// Reaches Pawn::OnFinishAniState.
struct AniStateBehaviour {
  ePawnState StateType;

  void operator()(engine::Animator& animator) const {
    animator.Host()->Send({clip_event::kOnFinishAniState, static_cast<int>(StateType)});
  }
};

inline void AttackFinishAniStateBehaviour(engine::Animator& animator) {
  animator.Host()->SendUp({clip_event::kOnFinishAttackAnimation});
}

inline void SkillFinishAniStateBehaviour(engine::Animator& animator) {
  animator.Host()->SendUp({clip_event::kOnFinishSkillAnimation});
}

// A lobby beast answers by entering Lobby_Idle.
inline void BeastAniStateBehaviourWakeUp(engine::Animator& animator) {
  animator.Host()->Send({clip_event::kOnFinishWakeUp});
}

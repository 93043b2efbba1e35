// The body of a beast: one rig serves the battle, the lobby and the book.
//
//   root               Animator, SortingGroup, CircleCollider
//     BottomShadow     a sprite, order 0; the place for ShadowMarker
//     Pivot            mirrored when the beast faces left
//       Body           the drawing's parts, nested, in orders 1 to kBeastTopOrder
//       ContactorA, ContactorB, FootA, FootB    empty and never animated, for BeastAnimationEvent
//     Aura             the three titans only (Species::aura): the ParticleSystem for BeastLobbyFXControl
//
// Parameters: "IsMove", "HorizonVector" (below 0 faces left), and the triggers "Attack_1", "Attack_2",
// "Skill_A", "Skill_After", "Wakeup", "Blink" and "OpenMouth". The face is layer 2. To play: "Beast_Idle",
// "Beast_Walk", and "Idle" for icons. A picked beast only has its animator disabled.
//
// Messages, which arrive at the components of `root` (their names are in battle/actors/ClipEvents.h):
// walking, "BeastStepAStart", "BeastStepAEnd", "BeastStepBStart" and "BeastStepBEnd", or "BeastWingFlap" for
// flyers; attacking, "Attack1HitEvent" or "Attack2HitEvent", and on leaving "onFinishAttackAnimation"; the
// skill, "SkillStartEvent1", and on leaving "OnFinishSkillAnimation"; waking up, on leaving "OnFinishWakeUp".
//
// The game's own components (BeastAnimationEvent, ShadowMarker, BeastLobbyFXControl) are the caller's to add.
#pragma once

#include "engine/scene/Ref.h"

namespace content {

// Whatever must cover a beast from inside its sorting group (a lock, a shield) needs a higher order than
// this.
inline constexpr int kBeastTopOrder = 24;

// `id` is a species or its mutant; any other throws. The icon of the same beast is the sprite
// "Beast_<id>_Icon".
void BuildBeastRig(Ref<engine::Object> root, int id);

}  // namespace content

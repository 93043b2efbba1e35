// The names of the events that the actors' clips send, and of the messages that their relays pass on.
// Content writes them into the clips and the actors listen for them, so both sides take them from here.
#pragma once

namespace clip_event {

// A beast's clips, heard by BeastAnimationEvent: its feet, its wings, its blows and its skill.
inline constexpr const char* kBeastStepAStart = "BeastStepAStart";
inline constexpr const char* kBeastStepAEnd = "BeastStepAEnd";
inline constexpr const char* kBeastStepBStart = "BeastStepBStart";
inline constexpr const char* kBeastStepBEnd = "BeastStepBEnd";
inline constexpr const char* kBeastWingFlap = "BeastWingFlap";
inline constexpr const char* kSkillStartEvent1 = "SkillStartEvent1";
inline constexpr const char* kSkillStartEvent2 = "SkillStartEvent2";
inline constexpr const char* kEnableAutoFace = "EnableAutoFace";
inline constexpr const char* kDisableAutoFace = "DisableAutoFace";

// The first and the second blow of an attack, a beast's (BeastAnimationEvent) or a boss's
// (BossAnimationEvent).
inline constexpr const char* kAttack1HitEvent = "Attack1HitEvent";
inline constexpr const char* kAttack2HitEvent = "Attack2HitEvent";

// The general's broadside, heard by BossGeneralAnimationEvent, which passes each on to BossGeneral under
// the name beside it.
inline constexpr const char* kFireMainArmament1 = "FireMainArmament1";
inline constexpr const char* kFireMainArmament2 = "FireMainArmament2";
inline constexpr const char* kFireMainArmament3 = "FireMainArmament3";
inline constexpr const char* kFireMissile = "FireMissile";
inline constexpr const char* kFirstFire = "FirstFire";
inline constexpr const char* kSecondFire = "SecondFire";
inline constexpr const char* kThirdFire = "ThirdFire";
inline constexpr const char* kOnMissileLauncher = "OnMissileLauncher";

// The white flash of a hit, heard by PawnDamagedFX.
inline constexpr const char* kDamage = "Damage";
inline constexpr const char* kRestore = "Restore";

// Sent as an animation state is left (AnimationExits.h): to Pawn with the state, to the actor that waits for
// the end of its attack or its skill, and to a lobby beast that wakes up.
inline constexpr const char* kOnFinishAniState = "OnFinishAniState";
inline constexpr const char* kOnFinishAttackAnimation = "onFinishAttackAnimation";
inline constexpr const char* kOnFinishSkillAnimation = "OnFinishSkillAnimation";
inline constexpr const char* kOnFinishWakeUp = "OnFinishWakeUp";

// The boss warning's clip, heard by UIBossScreenWarning.
inline constexpr const char* kPlayIntroSound = "PlayIntroSound";
inline constexpr const char* kPlayBeepSound = "PlayBeepSound";
inline constexpr const char* kEnd = "End";

}  // namespace clip_event

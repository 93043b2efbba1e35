/*
 * Shows the warning, plays its sounds when the animation clip's events arrive as messages, and
 * hides itself on the last one.
 */
#include "battle/stage/field/UIBossScreenWarning.h"

#include "battle/actors/ClipEvents.h"
#include "core/App.h"
#include "core/sound/SoundSystem.h"
#include "engine/animation/Animator.h"

// End leaves the host inactive, also right after creation, so it is activated before the animation
// starts.
void UIBossScreenWarning::Play() {
  Host()->SetActive(true);
  Screen->Play("Intro");
}

void UIBossScreenWarning::PlayIntroSound() { App::Instance()->Sound->Fx->Play(eSFXType::UI, "Boss_intro"); }

void UIBossScreenWarning::PlayBeepSound() { App::Instance()->Sound->Fx->Play(eSFXType::UI, "Boss_Alert"); }

void UIBossScreenWarning::End() { Host()->SetActive(false); }

void UIBossScreenWarning::OnMessage(const engine::Message& message) {
  if (message.name == clip_event::kPlayIntroSound) PlayIntroSound();
  if (message.name == clip_event::kPlayBeepSound) PlayBeepSound();
  if (message.name == clip_event::kEnd) End();
}

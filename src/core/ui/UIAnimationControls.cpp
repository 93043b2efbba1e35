/*
 * Ties widgets to their animation: reports when a played animation ends, moves animators and
 * particles to real time, applies a colour, forwards showing and hiding, and fires a trigger on
 * text changes.
 */
#include "core/ui/UIAnimationControls.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Graphic.h"

using namespace engine;

void UIAnimationEvent::Play() {
  isPlaying = true;
  Anim->Play("Play");
}

void UIAnimationEvent::OnFinishAnimation() {
  // The flag is cleared before the call, so one Play is reported once even if the clip's message
  // and a disable both arrive, and OnFinish may call Play again.
  if (std::exchange(isPlaying, false)) Call(OnFinish);
}

void UIAnimationEvent::OnMessage(const Message& message) {
  if (message.name == "OnFinishAnimation") OnFinishAnimation();
}

void UIAnimationSpeedController::Initialize() { Host()->Get<Animator>()->UsesRealTime = true; }

void UIFXSpeedController::Initialize() {
  for (const auto& fx : Host()->GetAllInChildren<ParticleSystem>(Search::All)) fx->Main.realTime = true;
}

void UIApplyColor::ChangeColor() { Target->Color = ApplyColor; }

void UIGOActiveActor::RegistActor(Action enabled, Action disabled) {
  if (enabled) onEnable.Add(std::move(enabled));
  if (disabled) onDisable.Add(std::move(disabled));
}

void AnimTriggerWhenStateChanged::OnStart() {
  // Without a text to watch, the component removes itself and starts no routine.
  if (!targetText) return Destroy(Ref(this));
  // Global, so that hiding the object does not end the watch.
  cancler = StartGlobalRoutine(
      WhenChanged([this] { return targetText->GetText(); },
                  [this](const std::string&) { targetAnimator->SetTrigger(triggerName); }));
}

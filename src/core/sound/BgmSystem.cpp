/*
 * Plays music on two looping sources that trade roles: main carries the current track, sub the one
 * fading out. Crossfading swaps them and starts a fade, while Pause and Resume work on main alone.
 * Each fade starts through begin, and currentStatus decides whether a pause or resume is accepted.
 */
#include "core/sound/BgmSystem.h"

#include "engine/Engine.h"

using BgmSystem = SoundSystem::BgmSystem;

Ref<BgmSystem> BgmSystem::Attach(Ref<Object> host) {
  auto system = host->Add<BgmSystem>();
  auto source = [&](const char* name, float volume) {
    auto made = Object::Create(name, host)->Add<engine::AudioSource>();
    made->Loop = true;
    made->SetVolume(volume);
    return made;
  };
  system->main = system->BgmSourceOne = source("one", system->volumn);
  system->sub = system->BgmSourceTwo = source("two", 0);
  return system;
}

engine::RoutineHandle BgmSystem::Crossfading(const engine::AudioClip* clip, float duration,
                                             bool ignoreEqualBgm) {
  // An equal clip gives an empty handle and leaves the roles, the status and any running fade as
  // they are.
  if (ignoreEqualBgm && main->Clip && main->Clip == clip) return {};
  swap();
  return begin(crossfading(clip, duration));
}

engine::RoutineHandle BgmSystem::Pause(float duration) {
  return currentStatus == status::Playing ? begin(pausing(duration)) : engine::RoutineHandle();
}

engine::RoutineHandle BgmSystem::Resume(float duration) {
  return currentStatus == status::Pausing ? begin(resuming(duration)) : engine::RoutineHandle();
}

void BgmSystem::RequestChangeOptionVolumn(float newVolumn) {
  volumn = newVolumn;
  // In any other state the value is only stored: crossfading and resuming read it on each frame,
  // and pausing applies it at its end.
  if (currentStatus == status::Playing) main->SetVolume(volumn);
}

void BgmSystem::swap() {
  // A paused track must run again before it becomes sub, or there would be nothing to hear fading
  // out.
  if (currentStatus == status::Pausing) {
    main->UnPause();
    currentStatus = status::Playing;
  }
  std::swap(main, sub);
}

// One fade at a time: a pause that is still fading must not silence the resume that follows it.
engine::RoutineHandle BgmSystem::begin(engine::Routine newFade) {
  fade.Stop();
  return fade = StartRoutine(std::move(newFade));
}

engine::Routine BgmSystem::crossfading(const engine::AudioClip* clip, float duration) {
  currentStatus = status::Crossfading;
  // This source may still be sounding from a fade that was cut short, so it is silenced before its
  // clip changes.
  main->SetVolume(0);
  main->Clip = clip;
  main->Play();
  float start = sub->Volume();
  // The old track's volume ends the loop. From 0.8 over 2 seconds, sub is at 0.6 after half a
  // second and main at a quarter of volumn. If sub is silent already, or duration is 0, the new
  // track starts at full volume.
  for (float t = 0; duration > 0 && sub->Volume() > 0;) {
    t += engine::Clock::RealDelta();
    main->SetVolume(volumn * std::min(t / duration, 1.f));
    sub->SetVolume(start - start * t / duration);
    co_await engine::NextFrame();
  }
  currentStatus = status::Playing;
  main->SetVolume(volumn);
  sub->SetVolume(0);
}

engine::Routine BgmSystem::pausing(float duration) {
  constexpr float kInstant = 0.01f;

  currentStatus = status::Pausing;
  float start = main->Volume();
  for (float t = 0; duration > kInstant && main->Volume() > 0;) {
    t += engine::Clock::RealDelta();
    main->SetVolume(start - start * t / duration);
    co_await engine::NextFrame();
  }
  main->Pause();
  // Restored once paused, so that a crossfade out of the pause has a volume to fade down from.
  main->SetVolume(volumn);
}

engine::Routine BgmSystem::resuming(float duration) {
  main->UnPause();
  main->SetVolume(0);
  // With volumn at 0 the loop is skipped, and the status returns to Playing without a wait.
  for (float t = 0; duration > 0 && main->Volume() < volumn;) {
    t += engine::Clock::RealDelta();
    main->SetVolume(volumn * std::min(t / duration, 1.f));
    co_await engine::NextFrame();
  }
  currentStatus = status::Playing;
  main->SetVolume(volumn);
}

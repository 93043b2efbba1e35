// The two music sources and the fades between them. All of it runs in real time.
#pragma once

#include "core/sound/SoundSystem.h"

class SoundSystem::BgmSystem : public engine::Component {
 public:
  Ref<engine::AudioSource> BgmSourceOne, BgmSourceTwo;

  static Ref<BgmSystem> Attach(Ref<Object> host);

  engine::RoutineHandle Crossfading(const engine::AudioClip* clip, float duration, bool ignoreEqualBgm);
  engine::RoutineHandle Pause(float duration);
  engine::RoutineHandle Resume(float duration);
  void RequestChangeOptionVolumn(float newVolumn);

  // The source that plays, or is fading in, the current music.
  engine::AudioSource& Main() const { return *main; }

 private:
  enum class status { Playing, Pausing, Crossfading };

  void swap();
  engine::RoutineHandle begin(engine::Routine newFade);
  engine::Routine crossfading(const engine::AudioClip* clip, float duration);
  engine::Routine pausing(float duration);
  engine::Routine resuming(float duration);

  Ref<engine::AudioSource> main, sub;
  status currentStatus = status::Playing;
  // Every fade ends on this, so a change made during one needs no queue.
  float volumn = 1;
  engine::RoutineHandle fade;
};

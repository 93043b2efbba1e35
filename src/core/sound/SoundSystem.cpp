/*
 * Queues sound effects and starts them during the late update on a fixed pool of sources, and puts
 * the music controls on top of BgmSystem. Effect::Play only files a request. OnLateUpdate first
 * ages the busy sources and frees the finished ones, then serves the queue, so a source that has
 * just ended can be used in the same frame. Creation must run before Bgm or Fx is used.
 */
#include "core/sound/SoundSystem.h"

#include <algorithm>

#include "core/assets/Assets.h"
#include "core/sound/BgmSystem.h"
#include "data/UserProperty.h"
#include "engine/Engine.h"

using engine::AudioClip;
using Effect = SoundSystem::Effect;
using Music = SoundSystem::Music;

namespace {

// Turns a setting into a volume: 7 becomes 0.7.
constexpr float kVolumePerStep = 0.1f;

}  // namespace

void SoundSystem::Creation() {
  Bgm = std::make_unique<Music>(*this);
  Fx = std::make_unique<Effect>(*this);
}

void SoundSystem::OnLateUpdate() {
  if (!Fx) return;
  Fx->UpdatePlayingSoundState();
  Fx->ProcessPlayRequests();
}

Effect::Effect(SoundSystem& system) {
  for (int number = 0; auto& info : fxInfoArray) {
    info.LinkedAudioSource =
        Object::Create("Fx" + std::to_string(number++), system.Host())->Add<engine::AudioSource>();
    info.LinkedAudioSource->SetVolume(Volumn());
  }
}

// Mute starts out true, so no effect is queued until it is cleared.
bool Effect::AllowSFX() const { return !Mute && UserProperty::SFX > 0; }

float Effect::Volumn() const { return UserProperty::SFX * kVolumePerStep; }

// Changes the sources only. AllowSFX and Volumn read UserProperty::SFX, which is not written here.
void Effect::SetVolumn(float setting) {
  for (auto& info : fxInfoArray) info.LinkedAudioSource->SetVolume(setting * kVolumePerStep);
}

Action Effect::Play(int priority, const std::string& name, float delay, bool loop) {
  const AudioClip* clip = Assets::GetSFX(name);
  // When no clip is found the returned Action is empty, whereas the overload that takes a clip
  // returns a stop action even if it queues nothing.
  return clip ? Play(priority, clip, delay, loop) : Action();
}

Action Effect::Play(int priority, const AudioClip* clip, float delay, bool loop) {
  if (AllowSFX()) requestQueue.push_back({clip, priority, loop, delay});
  // The action reads the clip's name when it is called, so the clip must not be null and must
  // outlive the action.
  return [this, clip] { Stop(clip->Name); };
}

Action Effect::Play(eSFXType type, const std::string& clipPath, float delay, bool loop) {
  return Play(PriorityBySfxType(type), clipPath, delay, loop);
}

Action Effect::Play(eSFXType type, const AudioClip* clip, float delay, bool loop) {
  return Play(PriorityBySfxType(type), clip, delay, loop);
}

void Effect::Stop(const std::string& clipName) {
  for (auto& info : fxInfoArray) {
    const AudioClip* clip = info.LinkedAudioSource->Clip;
    if (!clip || clip->Name != clipName) continue;
    info.LinkedAudioSource->Stop();
    // Clearing the clip makes the source available at once, without waiting for the next
    // UpdatePlayingSoundState.
    info.Free();
  }
}

int Effect::PriorityBySfxType(eSFXType type) {
  if (type == eSFXType::Battle) return eSFX_Priority::Low;
  return type == eSFXType::UI ? eSFX_Priority::High : eSFX_Priority::Normal;
}

void Effect::UpdatePlayingSoundState() {
  for (auto& info : fxInfoArray) {
    if (info.LinkedAudioSource->IsPlaying()) {
      info.ElapsedTime += engine::Clock::RealDelta();
    } else {
      info.Free();
    }
  }
}

void Effect::ProcessPlayRequests() {
  std::vector<const AudioClip*> requestedClipNameSet;
  // The queue is emptied up front, so a request that finds no source is dropped and not tried
  // again in the next frame.
  for (const RequestedSfxInfo& request : std::exchange(requestQueue, {})) {
    // Three requests for one clip in a frame start it once. A clip is listed only after it got a
    // source, so a refused request does not block a later one of higher priority.
    if (std::ranges::count(requestedClipNameSet, request.Clip) > 0) continue;
    if (ProcessingSfxInfo* info = findSource(request.Priority)) {
      info->Play(request);
      requestedClipNameSet.push_back(request.Clip);
    }
  }
}

// A free source, or else the least important one, the longest playing first.
Effect::ProcessingSfxInfo* Effect::findSource(int priority) {
  for (auto& info : fxInfoArray) {
    if (!info.LinkedAudioSource->Clip) return &info;
  }
  // Pairs compare by priority first, and the negated time puts the longest playing first among
  // equals. Of (50, 2 s), (0, 1 s) and (0, 3 s), the last is chosen.
  auto& weakest = *std::ranges::min_element(fxInfoArray, {}, [](const ProcessingSfxInfo& info) {
    return std::pair(info.Priority, -info.ElapsedTime);
  });
  // An equal priority may take the source over; only a lower one is refused.
  return priority < weakest.Priority ? nullptr : &weakest;
}

void Effect::ProcessingSfxInfo::Play(const RequestedSfxInfo& request) {
  Priority = request.Priority;
  ElapsedTime = 0;
  LinkedAudioSource->Clip = request.Clip;
  LinkedAudioSource->Loop = request.Loop;
  LinkedAudioSource->Play(request.Delay);
}

void Effect::ProcessingSfxInfo::Free() {
  LinkedAudioSource->Clip = nullptr;
  Priority = 0;
  ElapsedTime = 0;
}

// Music runs at volume 0 too, so that it is there when the player turns it up.
Music::Music(SoundSystem& owner) : system(BgmSystem::Attach(Object::Create("Bgm", owner.Host()))) {}

bool Music::AllowBGM() const { return UserProperty::BGM > 0; }

float Music::Volumn() const { return UserProperty::BGM * kVolumePerStep; }

void Music::SetVolumn(float setting) { system->RequestChangeOptionVolumn(setting * kVolumePerStep); }

float Music::TrackProcess() const {
  const engine::AudioSource& source = system->Main();
  // A position of 30 in a clip of length 120 gives 0.25. Without a clip there is no length to
  // divide by, so the result is 0.
  return source.Clip ? source.Position() / source.Clip->Length : 0;
}

bool Music::Loop() const { return system->Main().Loop; }

// Sets the current main source alone; the other one keeps its own flag.
void Music::SetLoop(bool loop) { system->Main().Loop = loop; }

bool Music::IsPlaying() const { return system->Main().IsPlaying(); }

engine::RoutineHandle Music::Change(const std::string& bgmFileName, float duration, bool /*ignoreEqualBgm*/) {
  return Change(Assets::GetMusic(bgmFileName), duration, true);
}

engine::RoutineHandle Music::Change(const AudioClip* clip, float duration, bool ignoreEqualBgm) {
  return system->Crossfading(clip, duration, ignoreEqualBgm);
}

engine::RoutineHandle Music::Pause(float duration) { return system->Pause(duration); }

engine::RoutineHandle Music::Resume(float duration) { return system->Resume(duration); }

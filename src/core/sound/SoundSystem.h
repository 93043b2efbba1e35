// The game's one sound host, App.Sound. Everything is played through its Bgm and Fx, by asset name.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"

enum class eSFXType { Battle, UI, ETC };

struct eSFX_Priority {
  static constexpr int High = 100, Normal = 50, Low = 0;
};

class SoundSystem : public engine::Component {
 public:
  class BgmSystem;

  // Collects a frame's requests and starts them late in it, on ten sources.
  class Effect {
   public:
    explicit Effect(SoundSystem& system);

    bool Mute = true;

    bool AllowSFX() const;
    float Volumn() const;
    // Takes the setting itself, 0 to 10.
    void SetVolumn(float setting);

    // Each returns an action that silences every source playing that clip.
    Action Play(int priority, const std::string& name, float delay = 0, bool loop = false);
    Action Play(int priority, const engine::AudioClip* clip, float delay = 0, bool loop = false);
    Action Play(eSFXType type, const std::string& clipPath, float delay = 0, bool loop = false);
    Action Play(eSFXType type, const engine::AudioClip* clip, float delay = 0, bool loop = false);
    void Stop(const std::string& clipName);

    static int PriorityBySfxType(eSFXType type);

    void UpdatePlayingSoundState();
    void ProcessPlayRequests();

   private:
    static constexpr int s_maxAudioSourceCount = 10;

    struct RequestedSfxInfo {
      const engine::AudioClip* Clip;
      int Priority;
      bool Loop;
      float Delay;
    };

    struct ProcessingSfxInfo {
      int Priority = 0;
      Ref<engine::AudioSource> LinkedAudioSource;
      float ElapsedTime = 0;

      void Play(const RequestedSfxInfo& request);
      void Free();
    };

    ProcessingSfxInfo* findSource(int priority);

    std::array<ProcessingSfxInfo, s_maxAudioSourceCount> fxInfoArray;
    std::vector<RequestedSfxInfo> requestQueue;
  };

  // Cross-fades between two looping sources. Durations are real seconds.
  class Music {
   public:
    explicit Music(SoundSystem& system);

    bool AllowBGM() const;
    float Volumn() const;
    // Takes the setting itself, 0 to 10.
    void SetVolumn(float setting);
    float TrackProcess() const;
    bool Loop() const;
    void SetLoop(bool loop);
    bool IsPlaying() const;

    // By name, the music that is on already is never restarted.
    engine::RoutineHandle Change(const std::string& bgmFileName, float duration, bool ignoreEqualBgm = true);
    engine::RoutineHandle Change(const engine::AudioClip* clip, float duration, bool ignoreEqualBgm);
    engine::RoutineHandle Pause(float duration);
    engine::RoutineHandle Resume(float duration);

   private:
    Ref<BgmSystem> system;
  };

  // Both exist after Creation.
  std::unique_ptr<Music> Bgm;
  std::unique_ptr<Effect> Fx;

  void Creation();

  void OnLateUpdate() override;
};

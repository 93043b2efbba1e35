// Clips and the sources that play them. Sources keep time by the clock, so the game behaves the same with a
// sound device and without one.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

// Clips live for the whole run. Their samples are read when first heard.
struct AudioClip {
  static constexpr char kIndexFile[] = "sounds/index.json";

  // Throws when there is none of that name, or the package's list of sounds is damaged.
  static const AudioClip* Get(std::string_view name);
  static const AudioClip* Find(std::string_view name);
  // Reads a list of sounds as the package's is read, and throws as Get() does.
  static void CheckIndex(const std::string& text);

  std::string Name;
  float Length = 0;
};

class AudioSource : public Component {
 public:
  const AudioClip* Clip = nullptr;
  bool Loop = false;

  float Volume() const { return volume; }
  // Clamped to 0..1.
  void SetVolume(float value);

  // From the beginning, after `delay` real seconds.
  void Play(float delay = 0);
  void Pause();
  void UnPause();
  void Stop();

  // True during the delay too.
  bool IsPlaying() const;
  // Seconds into the clip.
  float Position() const;

  void OnUpdate() override;
  void OnDisabled() override { Stop(); }

 private:
  enum class Status { Stopped, Delayed, Playing, Paused };

  void sound();

  Status status = Status::Stopped;
  double position = 0;
  float volume = 1;
  int voice = -1;
};

// Without an open device nothing is heard and nothing else changes.
struct AudioDevice {
  // False, with a warning, when the machine has none.
  static bool Open();
  static void Close();
  // Holds every sound where it is, while the game is in the background.
  static void SetSuspended(bool suspended);
};

}  // namespace engine

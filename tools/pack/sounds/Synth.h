// A small synthesiser. assets/sounds/README.md explains its words.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pack {

inline constexpr int kSampleRate = 32000;

using Samples = std::vector<float>;

// One sounding note. Times are seconds and pitches hertz.
struct Voice {
  enum class Wave { Sine, Triangle, Square, Saw, Bell, Pluck, Rumble, Hiss };

  Wave wave = Wave::Sine;
  float from = 440, to = 440;
  float at = 0, length = 0.2f, gain = 1;
  float attack = 0.004f;
  // The share of the length at full strength before it dies away.
  float hold = 0;
  float vibrato = 0, tremolo = 0, rate = 6;
  float cut = 5000;
  int repeat = 1;
  float gap = 0.08f;
  // For an instrument: how long a note sounds on after its steps.
  float ring = 0.1f;

  // These throw on a word they do not know.
  void SetWave(std::string_view name);
  void SetOption(std::string_view assignment);

  // Adds itself to `out`, which grows as needed.
  void Render(Samples& out) const;
};

float ParseAmount(std::string_view text);
// Hertz, or a note such as "C#4" or "Bb2".
float ParsePitch(std::string_view text);
std::vector<std::string_view> Words(std::string_view line);

// Adds softer and softer repeats, lengthening the sound.
void AddEcho(Samples& samples, float delay, float strength);
// Scales the sound so that its loudest stretch has this strength, as far as its peak allows.
void SetLoudness(Samples& samples, float loudness);
std::string EncodeWav(const Samples& samples);

}  // namespace pack

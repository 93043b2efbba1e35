/*
 * Turns voices into samples and samples into the bytes of a WAV file. Render adds a voice to the
 * shared buffer once for each repeat, so voices mix by plain addition and the buffer grows to fit.
 * Within a note, an oscillator or noise runs through the filter and is then shaped by the
 * envelope. AddEcho and SetLoudness work on the finished mix; loudness belongs last, because
 * echoes can raise the peak that EncodeWav has to fit into 16 bits.
 */
#include "Synth.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "engine/base/Random.h"
#include "engine/text/Strings.h"

namespace pack {
namespace {

using engine::kPi;
using Wave = Voice::Wave;

size_t samplesIn(float seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }

// A two-pole filter whose corner may move with every sample.
struct Filter {
  float low = 0, band = 0;

  void Feed(float input, float corner, float damping) {
    // The tangent grows without bound as the corner nears half the sample rate, so the corner
    // stops at 0.45 of that rate, 14400 Hz.
    float g = std::tan(kPi * std::min(corner, kSampleRate * 0.45f) / kSampleRate);
    // Both states must still be those of the last sample here; they are renewed once the new
    // outputs are known.
    float high = (input - (damping + g) * bandState - lowState) / (1 + g * (damping + g));
    band = g * high + bandState;
    low = g * band + lowState;
    bandState = g * high + band;
    lowState = g * band + low;
  }

 private:
  float lowState = 0, bandState = 0;
};

// A saw whose jump is rounded off over one sample each side, so that high notes do not alias.
float softSaw(double phase, float step) {
  auto t = static_cast<float>(phase - std::floor(phase));
  // `step` is the share of a cycle that one sample covers. At t = 0 the edge is -1 and the result
  // -1 + 1 = 0; just below t = 1 the edge is 1 and the result 1 - 1 = 0, so the two sides meet.
  float edge = t < step ? t / step - 1 : t > 1 - step ? (t - 1) / step + 1 : 0;
  return 2 * t - 1 - edge * std::abs(edge);
}

float oscillate(Wave wave, double phase, float step, float time) {
  auto sine = [phase](double harmonic, float bend = 0) {
    return static_cast<float>(std::sin(2 * kPi * phase * harmonic + bend));
  };
  switch (wave) {
    case Wave::Triangle:
      return sine(1) - sine(3) / 9 + sine(5) / 25;
    case Wave::Square:
      return 0.6f * (softSaw(phase, step) - softSaw(phase + 0.5, step));
    case Wave::Saw:
      return 0.8f * softSaw(phase, step);
    case Wave::Bell:
      return sine(1, 1.2f * std::exp(-9 * time) * sine(3.5));
    case Wave::Pluck:
      return sine(1) + 0.5f * std::exp(-22 * time) * sine(4) + 0.2f * std::exp(-8 * time) * sine(2);
    default:
      return sine(1);
  }
}

float envelope(const Voice& voice, float time) {
  float decayStart = std::max(voice.attack, voice.hold * voice.length);
  // With an attack of 0.004, a length of 0.2 and no hold, the decay runs from 0.004 to 0.2;
  // halfway, at 0.102, `left` is 0.5 and the level 0.25. The floor of 0.005 keeps the divisor
  // above zero when hold is 1, and leaves a fade of 5 ms.
  float left = std::min((voice.length - time) / std::max(voice.length - decayStart, 0.005f), 1.f);
  return std::min(time / voice.attack, 1.f) * left * left;
}

void renderOnce(const Voice& voice, float at, Samples& out) {
  size_t first = samplesIn(at), count = samplesIn(voice.length);
  out.resize(std::max(out.size(), first + count));
  // Nothing but the start and the pitch goes into the seed, so the same voice gives the same noise
  // in each build.
  engine::RandomSource noise(first + static_cast<uint64_t>(voice.from));
  Filter filter;
  // Counted in cycles and not wrapped to 0..1, as the bell's partial at 3.5 times the pitch would
  // jump at a wrap.
  double phase = 0;
  for (size_t i = 0; i < count; ++i) {
    float time = static_cast<float>(i) / kSampleRate;
    float wobble = std::sin(2 * kPi * voice.rate * time);
    // The glide is even in musical steps, not in hertz: from 440 to 880 it passes 622 halfway.
    // Vibrato is in semitones to either side. Both pitches must be above zero.
    float pitch = voice.from * std::pow(voice.to / voice.from, time / voice.length) *
                  std::exp2(voice.vibrato * wobble / 12);
    float step = pitch / kSampleRate;
    phase += step;

    float value;
    if (voice.wave == Wave::Rumble || voice.wave == Wave::Hiss) {
      // Less noise gets through a lower corner, so that is made up for.
      filter.Feed((2 * noise.Value() - 1) * 0.35f / std::sqrt(step), pitch, 1);
      value = voice.wave == Wave::Rumble ? filter.low : filter.band;
    } else {
      filter.Feed(oscillate(voice.wave, phase, step, time), voice.cut, 1.4f);
      value = filter.low;
    }
    out[first + i] +=
        value * voice.gain * envelope(voice, time) * (1 - voice.tremolo * (0.5f + 0.5f * wobble));
  }
}

void appendLittleEndian(std::string& bytes, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i & 255);
}

}  // namespace

void Voice::SetWave(std::string_view name) {
  static const std::map<std::string_view, Wave> kWaves{
      {"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"square", Wave::Square}, {"saw", Wave::Saw},
      {"bell", Wave::Bell}, {"pluck", Wave::Pluck},       {"rumble", Wave::Rumble}, {"hiss", Wave::Hiss}};
  if (!kWaves.contains(name)) throw std::runtime_error(fmt::format("there is no wave \"{}\"", name));
  wave = kWaves.at(name);
}

void Voice::SetOption(std::string_view assignment) {
  static const std::map<std::string_view, float Voice::*> kOptions{
      {"at", &Voice::at},           {"gain", &Voice::gain}, {"attack", &Voice::attack},
      {"hold", &Voice::hold},       {"rate", &Voice::rate}, {"vibrato", &Voice::vibrato},
      {"tremolo", &Voice::tremolo}, {"cut", &Voice::cut},   {"gap", &Voice::gap},
      {"ring", &Voice::ring},       {"to", &Voice::to}};
  auto sides = engine::Split(assignment, '=');
  // `repeat` is an int, so it cannot stand among the float members above. A fraction is cut off:
  // 2.7 gives 2.
  if (sides.size() == 2 && sides[0] == "repeat") {
    repeat = static_cast<int>(ParseAmount(sides[1]));
  } else if (sides.size() == 2 && kOptions.contains(sides[0])) {
    this->*kOptions.at(sides[0]) = ParseAmount(sides[1]);
  } else {
    throw std::runtime_error(fmt::format("there is no option \"{}\"", assignment));
  }
}

void Voice::Render(Samples& out) const {
  for (int i = 0; i < repeat; ++i) renderOnce(*this, at + static_cast<float>(i) * gap, out);
}

float ParseAmount(std::string_view text) {
  auto amount = engine::ParseNumber<float>(text);
  if (!amount) throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
  return *amount;
}

float ParsePitch(std::string_view text) {
  // A letter's place in this string is its distance from C in semitones. A is at 9, so "A4" is
  // 440; "C#4" is 0 + 1 - 9 = -8 semitones from there, about 277 Hz.
  size_t key = std::string_view("C D EF G A B").find(text.substr(0, 1));
  if (text.size() < 2 || key == text.npos) return ParseAmount(text);
  int accidental = text[1] == '#' ? 1 : text[1] == 'b' ? -1 : 0;
  float octave = ParseAmount(text.substr(accidental ? 2 : 1));
  return 440 * std::exp2(octave - 4 + static_cast<float>(static_cast<int>(key) + accidental - 9) / 12);
}

std::vector<std::string_view> Words(std::string_view line) {
  auto words = engine::Split(engine::Trim(line), ' ');
  std::erase(words, "");
  return words;
}

void AddEcho(Samples& samples, float delay, float strength) {
  size_t lag = samplesIn(delay);
  samples.resize(samples.size() + 4 * lag);
  // Works in place, so each echo is echoed in turn: a strength of 0.5 gives repeats of 0.5, 0.25,
  // 0.125 and 0.0625, for which the four added lags make room.
  for (size_t i = lag; i < samples.size(); ++i) samples[i] += strength * samples[i - lag];
}

void SetLoudness(Samples& samples, float loudness) {
  constexpr float kHighestPeak = 0.7f;
  const size_t window = samplesIn(0.08f);

  double energy = 0, most = 0;
  float peak = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    energy += samples[i] * samples[i] - (i >= window ? samples[i - window] * samples[i - window] : 0);
    most = std::max(most, energy);
    peak = std::max(peak, std::abs(samples[i]));
  }
  // Catches an empty sound too, and keeps zero out of both divisors below.
  if (!(most > 0)) throw std::runtime_error("it is silent");
  // A loudness of 0.2 for a stretch of 0.1 asks for a scale of 2, but a peak of 0.5 allows just
  // 0.7 / 0.5 = 1.4.
  float scale = std::min(loudness / static_cast<float>(std::sqrt(most / window)), kHighestPeak / peak);
  for (float& sample : samples) sample *= scale;
}

std::string EncodeWav(const Samples& samples) {
  auto size = static_cast<uint32_t>(samples.size() * 2);
  std::string bytes = "RIFF";
  appendLittleEndian(bytes, size + 36, 4);
  bytes += "WAVEfmt ";
  // The format's length; plain samples; one channel; the rate; bytes a second; bytes and bits a sample.
  for (auto [value, width] :
       {std::pair{16, 4}, {1, 2}, {1, 2}, {kSampleRate, 4}, {kSampleRate * 2, 4}, {2, 2}, {16, 2}}) {
    appendLittleEndian(bytes, value, width);
  }
  bytes += "data";
  appendLittleEndian(bytes, size, 4);
  // A negative value wraps to its two's complement, of which the low two bytes are written: -1
  // becomes FF FF.
  for (float sample : samples)
    appendLittleEndian(bytes, static_cast<uint32_t>(std::lround(sample * 32767)), 2);
  return bytes;
}

}  // namespace pack

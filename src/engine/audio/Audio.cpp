/*
 * Plays sounds through SDL_mixer while each source keeps its own time. Play() sets a status and a
 * position, OnUpdate() advances the position by real time and starts a delayed sound, and the
 * mixer is told only while the device is open. All sources share one device record with the loaded
 * samples and the channel count. A source takes a channel when it first sounds on an open device,
 * and keeps it.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <map>
#include <nlohmann/json.hpp>

#include "engine/base/Clock.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/package/Package.h"

namespace engine {
namespace {

constexpr int kSampleRate = 32000;
constexpr int kBufferSamples = 512;

struct Device {
  bool isOpen = false;
  int voices = 0;
  std::map<const AudioClip*, Mix_Chunk*> samples;
  std::vector<int> suspended;
};

Device& device() {
  static Device instance;
  return instance;
}

std::map<std::string, AudioClip, std::less<>> readClipsOf(const std::string& text) try {
  std::map<std::string, AudioClip, std::less<>> clips;
  const Json index = Json::parse(text);
  if (!index.is_object()) throw std::runtime_error("not a list of sounds");
  for (const auto& [name, length] : index.items()) clips.emplace(name, AudioClip{name, length.get<float>()});
  return clips;
} catch (const std::exception&) {
  throw std::runtime_error(fmt::format("the asset package's {} is damaged", AudioClip::kIndexFile));
}

std::map<std::string, AudioClip, std::less<>> readClips() {
  return readClipsOf(Package::Read(AudioClip::kIndexFile));
}

Mix_Chunk* samplesOf(const AudioClip& clip) {
  // A failed load stays in the map as null, so it is warned about once and not tried again until
  // the device has been closed.
  auto [entry, isNew] = device().samples.try_emplace(&clip);
  if (isNew) {
    entry->second = Mix_LoadWAV(Package::Locate("sounds/" + clip.Name + ".wav").c_str());
    if (!entry->second) Log::Warning(fmt::format("Cannot read the sound {}: {}", clip.Name, Mix_GetError()));
  }
  return entry->second;
}

// A source that has not sounded yet has voice -1, which SDL_mixer would take as every channel.
bool isHeard(int voice) { return voice >= 0 && device().isOpen; }

}  // namespace

void AudioClip::CheckIndex(const std::string& text) { readClipsOf(text); }

const AudioClip* AudioClip::Find(std::string_view name) {
  // Map entries do not move, so the pointers handed out stay valid and can serve as keys to the
  // samples.
  static const auto clips = readClips();
  auto found = clips.find(name);
  return found == clips.end() ? nullptr : &found->second;
}

const AudioClip* AudioClip::Get(std::string_view name) {
  if (const AudioClip* clip = Find(name)) return clip;
  throw std::out_of_range(fmt::format("There is no sound {}", name));
}

void AudioSource::SetVolume(float value) {
  volume = Clamp01(value);
  if (isHeard(voice)) Mix_Volume(voice, RoundToInt(volume * MIX_MAX_VOLUME));
}

void AudioSource::Play(float delay) {
  Stop();
  if (!Clip) return;
  status = Status::Delayed;
  // Counts up to 0, where the sound starts: a delay of 0.5 begins at -0.5.
  position = -delay;
  if (delay <= 0) sound();
}

void AudioSource::sound() {
  status = Status::Playing;
  position = 0;
  if (!device().isOpen) return;
  if (voice < 0) {
    voice = device().voices++;
    Mix_AllocateChannels(device().voices);
  }
  // A volume set before there was a channel has only been stored, so it is applied here.
  SetVolume(volume);
  if (Mix_Chunk* samples = samplesOf(*Clip)) Mix_PlayChannel(voice, samples, Loop ? -1 : 0);
}

void AudioSource::Pause() {
  if (status != Status::Playing) return;
  status = Status::Paused;
  if (isHeard(voice)) Mix_Pause(voice);
}

void AudioSource::UnPause() {
  if (status != Status::Paused) return;
  status = Status::Playing;
  if (isHeard(voice)) Mix_Resume(voice);
}

void AudioSource::Stop() {
  status = Status::Stopped;
  position = 0;
  if (isHeard(voice)) Mix_HaltChannel(voice);
}

bool AudioSource::IsPlaying() const { return status == Status::Playing || status == Status::Delayed; }

float AudioSource::Position() const { return static_cast<float>(std::max(position, 0.0)); }

void AudioSource::OnUpdate() {
  if (!IsPlaying()) return;
  if (!Clip) return Stop();
  position += Clock::RealDelta();
  if (status == Status::Delayed && position >= 0) sound();
  if (position < Clip->Length) return;
  // A looping clip of 2 seconds at 2.03 goes on from 0.03; the mixer repeats the samples by
  // itself.
  position = Loop ? std::fmod(position, Clip->Length) : 0;
  if (!Loop) status = Status::Stopped;
}

bool AudioDevice::Open() {
  device().isOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                    Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) == 0;
  if (!device().isOpen) Log::Warning(fmt::format("Playing without sound: {}", SDL_GetError()));
  return device().isOpen;
}

void AudioDevice::Close() {
  if (!std::exchange(device().isOpen, false)) return;
  Mix_HaltChannel(-1);
  // The chunks go after playback has halted and before the mixer closes. Emptying the map makes a
  // reopened device load them afresh.
  for (auto [clip, samples] : std::exchange(device().samples, {})) Mix_FreeChunk(samples);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::SetSuspended(bool suspended) {
  if (!device().isOpen) return;
  for (int voice : std::exchange(device().suspended, {})) Mix_Resume(voice);
  for (int voice = 0; suspended && voice < device().voices; ++voice) {
    // The mixer counts a paused channel as playing, so both are asked. One that its source had
    // paused stays off the list, and so is not resumed with the others.
    if (!Mix_Playing(voice) || Mix_Paused(voice)) continue;
    Mix_Pause(voice);
    device().suspended.push_back(voice);
  }
}

}  // namespace engine

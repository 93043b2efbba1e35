/*
 * Cuts recipe files into blocks, a head line with the indented lines under it, and renders them to
 * WAV. A block of effects gives one file for each name in its head, while a music file is a single
 * song whose blocks take effect in the order they stand. The blocks hold views into the text,
 * which must outlive them. PackSounds gathers a job for each source, has the context make them,
 * and works out the index from the finished files.
 */
#include "Sounds.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "../Disk.h"
#include "Synth.h"
#include "engine/text/Strings.h"

namespace pack {
namespace {

namespace fs = std::filesystem;
using engine::Split;
using Line = std::vector<std::string_view>;

// An unindented line and the indented ones below it.
struct Block {
  Line head;
  std::vector<Line> body;
};

// Blank lines and those whose first word begins with # are skipped, indented or not, so no Line
// here is empty and its first word can be read unchecked. Only a space counts as indentation; an
// indented line with no head before it becomes a head itself.
std::vector<Block> blocksOf(std::string_view text) {
  std::vector<Block> blocks;
  for (std::string_view line : Split(text, '\n')) {
    Line words = Words(line);
    if (words.empty() || words[0].starts_with('#')) continue;
    if (line.starts_with(' ') && !blocks.empty()) {
      blocks.back().body.push_back(words);
    } else {
      blocks.push_back({words});
    }
  }
  return blocks;
}

std::string fileOf(std::string_view name) { return fmt::format("sounds/{}.wav", name); }

// "wave pitch length option=value...", where the pitch may be "from>to" or a run "C5,E5,G5".
void renderVoice(const Line& line, float transpose, Samples& out) {
  Voice voice;
  voice.SetWave(line.at(0));
  voice.length = ParseAmount(line.at(2));
  for (size_t i = 3; i < line.size(); ++i) voice.SetOption(line[i]);
  for (std::string_view note : Split(line.at(1), ',')) {
    // Without ">" there is one end, both front and back, so the pitch stays level.
    auto ends = Split(note, '>');
    voice.from = ParsePitch(ends.front()) * transpose;
    voice.to = ParsePitch(ends.back()) * transpose;
    voice.Render(out);
    // The notes of a run start one gap apart and all go into the same samples.
    voice.at += voice.gap;
  }
}

// The head mixes names and options. "click{1-3}@2 step=2" makes click1, click2 and click3, raised
// by 2, 4 and 6 semitones, each rendered anew from the same body.
void renderEffect(const Block& recipe, Files& files) {
  constexpr float kLoudness = 0.16f;
  constexpr float kEchoDelay = 0.09f;

  std::map<std::string_view, float> options{{"level", 1}, {"echo", 0}, {"step", 1}};
  std::vector<std::pair<std::string, float>> names;
  // Options are read in a pass of their own, so they count even when written after the names. An
  // unknown one throws, because at() adds no key.
  for (std::string_view word : recipe.head) {
    if (auto sides = Split(word, '='); sides.size() == 2) options.at(sides[0]) = ParseAmount(sides[1]);
  }
  for (std::string_view word : recipe.head) {
    if (word.find('=') != word.npos) continue;
    auto sides = Split(word, '@');
    float semitones = sides.size() > 1 ? ParseAmount(sides[1]) : 0;
    std::string_view name = sides[0];
    size_t open = name.find('{');
    if (open == name.npos) {
      names.emplace_back(name, semitones);
      continue;
    }
    // A range has one digit on each side, which fixes the places: the first digit is one past the
    // brace, the last three past, and the rest of the name starts five past.
    for (char digit = name.at(open + 1); digit <= name.at(open + 3);
         ++digit, semitones += options.at("step")) {
      names.emplace_back(fmt::format("{}{}{}", name.substr(0, open), digit, name.substr(open + 5)),
                         semitones);
    }
  }

  for (const auto& [name, semitones] : names) {
    Samples samples;
    // Twelve semitones double the pitch: exp2(12 / 12) is 2.
    for (const Line& line : recipe.body) renderVoice(line, std::exp2(semitones / 12), samples);
    if (options.at("echo") > 0) AddEcho(samples, kEchoDelay, options.at("echo"));
    // Comes after the echo, so that the level covers the echo as well.
    SetLoudness(samples, kLoudness * options.at("level"));
    // The files are shared by all blocks of the source, so a name repeated in another block is
    // caught too.
    if (!files.emplace(fileOf(name), EncodeWav(samples)).second)
      throw std::runtime_error("it is there twice");
  }
}

Files renderEffects(const fs::path& source) {
  Files files;
  const std::string text = ReadFile(source);
  for (const Block& recipe : blocksOf(text)) {
    try {
      renderEffect(recipe, files);
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("{}: {}", recipe.head[0], error.what()));
    }
  }
  return files;
}

// Instruments and patterns must stand above the "play" lines that use them, and the tempo above
// the first one: notes are placed as soon as "play" is read, and Loop measures the length with the
// final step.
class Song {
 public:
  explicit Song(const std::vector<Block>& blocks) {
    for (const Block& block : blocks) {
      std::string_view kind = block.head[0];
      if (kind == "tempo") {
        // Seconds for one step: tempo 120 gives 0.25, which is also the default.
        step = 30 / ParseAmount(block.head.at(1));
      } else if (kind == "instrument") {
        addInstrument(block.head);
      } else if (kind == "pattern") {
        patterns.emplace(block.head.at(1), block.body);
      } else if (kind == "play") {
        play(block.head);
      } else {
        throw std::runtime_error(fmt::format("a line cannot begin with \"{}\"", kind));
      }
    }
  }

  // What rings on past the end is laid over the beginning, so the loop has no seam.
  Samples Loop() const {
    constexpr float kEchoSteps = 1.5f, kEchoStrength = 0.18f, kLoudness = 0.11f;

    Samples all = samples;
    AddEcho(all, kEchoSteps * step, kEchoStrength);
    // The length comes from the steps played, not from the samples, so rests at the end are kept
    // and ringing does not lengthen the loop.
    Samples loop(static_cast<size_t>(static_cast<float>(steps) * step * kSampleRate));
    // Must come before the folding below, which divides by the loop's size. With a loop of 1000
    // samples, sample 1003 is added to sample 3.
    if (loop.empty()) throw std::runtime_error("it plays nothing");
    for (size_t i = 0; i < all.size(); ++i) loop[i % loop.size()] += all[i];
    SetLoudness(loop, kLoudness);
    return loop;
  }

 private:
  void addInstrument(const Line& line) {
    Voice& voice = instruments[line.at(1)];
    // Zero means that no end pitch is set; playPart then uses each note's own.
    voice.to = 0;
    voice.SetWave(line.at(2));
    for (size_t i = 3; i < line.size(); ++i) voice.SetOption(line[i]);
  }

  // The named patterns sound together; shorter parts repeat to fill the longest.
  void play(const Line& line) {
    std::map<std::string_view, Line> parts;
    size_t length = 0;
    for (size_t i = 1; i < line.size(); ++i) {
      if (!patterns.contains(line[i]))
        throw std::runtime_error(fmt::format("there is no pattern {}", line[i]));
      for (const Line& row : patterns.at(line[i])) {
        // A row's first word is its instrument. Rows for the same instrument, in one pattern or
        // several, join end to end into one part.
        Line& part = parts[row[0]];
        std::copy_if(row.begin() + 1, row.end(), std::back_inserter(part),
                     [](auto word) { return word != "|"; });
        length = std::max(length, part.size());
      }
    }
    for (const auto& [instrument, part] : parts) {
      // With a longest part of 16 steps, one of 8 plays twice and one of 12 is refused. The test
      // for an empty part comes first because the remainder would divide by zero.
      if (!instruments.contains(instrument) || part.empty() || length % part.size() != 0) {
        throw std::runtime_error(
            fmt::format("{} is no instrument, or its steps do not fill the bars", instrument));
      }
      for (size_t start = 0; start < length; start += part.size())
        playPart(instruments.at(instrument), part, steps + start);
    }
    steps += length;
  }

  // "C4 - - ." is one note held for three steps, then a rest. A "-" is counted with the note
  // before it and skipped when the loop gets there, so a note cannot be held across the start of a
  // part. "C4+E4" sounds both at once.
  void playPart(const Voice& instrument, const Line& part, size_t firstStep) {
    for (size_t i = 0; i < part.size(); ++i) {
      if (part[i] == "." || part[i] == "-") continue;
      size_t held = 1;
      while (i + held < part.size() && part[i + held] == "-") ++held;
      for (std::string_view note : Split(part[i], '+')) {
        // A fresh copy for each note, so that the end pitch filled in below does not carry over to
        // the next.
        Voice voice = instrument;
        voice.from = ParsePitch(note);
        if (voice.to == 0) voice.to = voice.from;
        voice.at = static_cast<float>(firstStep + i) * step;
        // The ring goes on past the held steps, over whatever follows.
        voice.length = static_cast<float>(held) * step + voice.ring;
        voice.Render(samples);
      }
    }
  }

  float step = 0.25f;
  size_t steps = 0;
  std::map<std::string_view, Voice> instruments;
  std::map<std::string_view, std::vector<Line>> patterns;
  Samples samples;
};

Files renderMusic(const fs::path& source) {
  const std::string text = ReadFile(source);
  return {{fileOf(source.stem().string()), EncodeWav(Song(blocksOf(text)).Loop())}};
}

}  // namespace

Files PackSounds(const Context& context) {
  std::vector<Job> jobs;
  for (auto [folder, render] : {std::pair{"effects", &renderEffects}, {"music", &renderMusic}}) {
    for (const fs::path& source : FilesUnder(context.assets / "sounds" / folder, ".txt")) {
      jobs.push_back(
          {source.lexically_relative(context.assets).string(), {source}, [=] { return render(source); }});
    }
  }
  Files files = context.Make(jobs);

  // Encoding no samples gives the header's size. What lies beyond it is two bytes a sample, so
  // kSampleRate * 2 bytes come to one second.
  const size_t header = EncodeWav({}).size();
  auto index = nlohmann::json::object();
  for (const auto& [name, bytes] : files) {
    index[fs::path(name).stem().string()] = static_cast<double>(bytes.size() - header) / 2 / kSampleRate;
  }
  // Added after the loop, so that the index does not list itself.
  files.emplace("sounds/index.json", index.dump());
  return files;
}

}  // namespace pack

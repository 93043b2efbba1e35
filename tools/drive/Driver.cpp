/*
 * Turns command lines into calls on the running game and steps that game frame by frame. Run
 * splits off the name, finds it in AllCommands, has argumentsFor check the words, and turns a
 * thrown exception into an answer. The finger methods feed one input event and then run a frame,
 * so the game meets the events one at a time; Tap and Drag are built from them. Time passes in the
 * game only through Frames.
 */
#include "drive/Driver.h"

#include <fmt/format.h>

#include <cmath>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "drive/Commands.h"
#include "engine/Application.h"
#include "engine/base/Clock.h"
#include "engine/input/Input.h"
#include "engine/net/WebRequest.h"
#include "engine/text/Strings.h"

namespace drive {
namespace {

using engine::Clock;
using engine::Input;

Arguments argumentsFor(const Command& command, std::istream& line) {
  Arguments words;
  for (std::string word; line >> std::quoted(word);) words.push_back(word);
  // The rest of the line becomes one argument, with its words joined by single spaces. An empty
  // rest goes on to the count below and is refused there.
  if (command.parameters.ends_with("...") && !words.empty()) return {fmt::to_string(fmt::join(words, " "))};

  // "FILE.png [HEIGHT [WIDTH]]" has three words and two opening brackets, so it takes one to three
  // arguments. Optional parameters must therefore each have a bracket of their own and contain no
  // spaces.
  size_t most = command.parameters.empty() ? 0 : engine::Split(command.parameters, ' ').size();
  size_t least = most - std::ranges::count(command.parameters, '[');
  if (words.size() < least || words.size() > most) {
    throw std::invalid_argument(fmt::format("Usage: {} {}", command.name, command.parameters));
  }
  return words;
}

}  // namespace

std::vector<Command> AllCommands() {
  std::vector<Command> all;
  for (auto family : {BasicCommands(), StateCommands(), WorldCommands(), TutorialCommands(), MonkeyCommands(),
                      AutoplayCommands()})
    all.insert(all.end(), family.begin(), family.end());
  return all;
}

double NumberFrom(const std::string& word, double min, double max) {
  auto number = engine::ParseNumber<double>(word);
  // Written as what must hold, so that a NaN, which fails both comparisons, is refused.
  if (number && *number >= min && *number <= max) return *number;
  throw std::invalid_argument(fmt::format("\"{}\" is not a number from {} to {}", word, min, max));
}

int CountFrom(const std::string& word, int max) {
  const double number = NumberFrom(word, 0, max);
  if (number != std::floor(number))
    throw std::invalid_argument(fmt::format("\"{}\" is not a whole number", word));
  // The range was checked against an int, so the cast cannot overflow.
  return static_cast<int>(number);
}

Driver::Driver(Options options) {
  setenv("LC_ALL", options.locale.c_str(), /*overwrite=*/1);
  // The folder belongs to the driver and is temporary, so waiting for the disk would gain nothing.
  // The locale, the folder and the calendar are set before the launch, which may read them.
  if (options.launch.dataDir.empty()) {
    scratch = std::make_unique<engine::TemporaryFolder>();
    options.launch.dataDir = scratch->Path();
    engine::Files::SyncsToDisk = false;
  }
  Clock::UseVirtualCalendar(options.now);
  desktop::Prepare(options.launch);
  desktop::Start(options.launch);
}

Json Driver::Run(std::string_view line) {
  std::istringstream words{std::string(line)};
  std::string name;
  if (!(words >> name) || name.starts_with('#')) return nullptr;

  Json answer = {{"ok", true}};
  try {
    auto commands = AllCommands();
    auto command = std::ranges::find(commands, name, &Command::name);
    if (command == commands.end()) throw std::invalid_argument("There is no command " + name);
    // What a command has put into the answer before it throws stays there, next to "error".
    command->run(*this, argumentsFor(*command, words), answer);
  } catch (const std::exception& error) {
    answer["ok"] = false;
    answer["error"] = error.what();
  }
  return answer;
}

// The network answers on the machine's clock, so while it is being asked, frames keep to that clock too: the
// game's time runs as it would for a player, and waits such as the title's do not run out before an answer.
void Driver::Frames(int count) {
  for (int i = 0; i < count; ++i) {
    // Read anew for each step, so a changed target rate counts from the next frame.
    const double frame = 1.0 / Clock::TargetFrameRate;
    if (engine::WebRequest::InFlight() > 0) std::this_thread::sleep_for(std::chrono::duration<double>(frame));
    engine::Application::Step(frame);
  }
}

void Driver::Wait(double realSeconds) {
  // Many added frame lengths can end a hair short of the goal, which would cost one frame too
  // many.
  constexpr double kRounding = 1e-6;
  for (double end = Clock::RealTime() + realSeconds - kRounding; Clock::RealTime() < end;) Frames();
}

void Driver::WaitUntil(const std::function<bool()>& done, double realSeconds, std::string_view what) {
  // The condition is tested before the deadline, so it may still come true on the last frame, and
  // no frame runs if it holds at the start.
  for (double end = Clock::RealTime() + realSeconds; !done(); Frames()) {
    if (Clock::RealTime() >= end)
      throw std::runtime_error(fmt::format("Waited {} s for {}", realSeconds, what));
  }
}

void Driver::Press(Vec2 point) {
  if (Input::TouchHeld()) throw std::logic_error("The finger is down already");
  Input::Feed::Press(point);
  Frames();
}

void Driver::Move(Vec2 point) {
  if (!Input::TouchHeld()) throw std::logic_error("The finger is not down");
  Input::Feed::Move(point);
  Frames();
}

void Driver::Release() {
  if (!Input::TouchHeld()) throw std::logic_error("The finger is not down");
  Input::Feed::Release();
  Frames();
}

// Three frames in all: one for the press, one with the finger resting, one for the release.
void Driver::Tap(Vec2 point) {
  Press(point);
  Frames();
  Release();
}

void Driver::Drag(Vec2 from, Vec2 to) {
  constexpr int kSteps = 16, kRestFrames = 16;
  Press(from);
  // The cast keeps the division from being done in whole numbers. Step 16 gives exactly 1, so the
  // glide ends on the target.
  for (int step = 1; step <= kSteps; ++step) Move(engine::Lerp(from, to, static_cast<float>(step) / kSteps));
  Frames(kRestFrames);
  Release();
}

}  // namespace drive

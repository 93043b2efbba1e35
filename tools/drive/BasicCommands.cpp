// The commands that know nothing of the game.
#include <malloc.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "drive/Commands.h"
#include "drive/Targets.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Strings.h"
#include "engine/ui/Ui.h"

namespace drive {
namespace {

using namespace engine;

// The time limit is the optional second word, in seconds of the game's real-time clock, not of the
// machine's.
double patience(const Arguments& arguments) {
  constexpr double kUsualSeconds = 30;
  return arguments.size() > 1 ? NumberFrom(arguments[1]) : kUsualSeconds;
}

// Line breaks count as spaces, so a text that is broken over two lines can be matched by words
// typed on one. Any part of a text is enough, and case matters.
bool isShown(const std::string& text) {
  return std::ranges::any_of(VisibleTexts(), [&](const Sighting& seen) {
    return Replace(seen.text, "\n", " ").find(text) != std::string::npos;
  });
}

void frames(Driver& driver, const Arguments& arguments, Json&) { driver.Frames(CountFrom(arguments[0])); }

void wait(Driver& driver, const Arguments& arguments, Json&) { driver.Wait(NumberFrom(arguments[0])); }

void until(Driver& driver, const Arguments& arguments, Json&) {
  driver.WaitUntil([&] { return IsReady(arguments[0]); }, patience(arguments), arguments[0]);
}

// Success is a failed lookup: when FindObject throws, the command returns quietly.
void hidden(Driver&, const Arguments& arguments, Json&) {
  std::optional<std::string> path;
  try {
    path = PathOf(*FindObject(arguments[0]));
  } catch (const std::exception&) {
    return;
  }
  // Thrown outside the try block, because the handler above would swallow it and the command would
  // pass.
  throw std::runtime_error(*path + " is active");
}

void untilText(Driver& driver, const Arguments& arguments, Json&) {
  driver.WaitUntil([&] { return isShown(arguments[0]); }, patience(arguments), arguments[0]);
}

void tap(Driver& driver, const Arguments& arguments, Json& answer) {
  Vec2 point = Locate(arguments[0]);
  // Looked up before the tap, since the tap runs frames and may close or replace what was there.
  // Without a widget at the point the answer has no "hit".
  if (auto hit = PointerRouter::Pick(point)) answer["hit"] = PathOf(*hit);
  driver.Tap(point);
}

void press(Driver& driver, const Arguments& arguments, Json&) { driver.Press(Locate(arguments[0])); }

void move(Driver& driver, const Arguments& arguments, Json&) { driver.Move(Locate(arguments[0])); }

void release(Driver& driver, const Arguments&, Json&) { driver.Release(); }

void drag(Driver& driver, const Arguments& arguments, Json&) {
  driver.Drag(Locate(arguments[0]), Locate(arguments[1]));
}

void scroll(Driver& driver, const Arguments& arguments, Json&) {
  // The sign is turned round: a positive count goes down the list here, while the feed takes that
  // as negative. The event is only queued input until the frame below runs.
  Input::Feed::Wheel(Locate(arguments[0]), -static_cast<float>(NumberFrom(arguments[1], -1e4, 1e4)));
  driver.Frames();
}

void reveal(Driver& driver, const Arguments& arguments, Json&) {
  auto object = FindObject(arguments[0]);
  auto list = object->GetInParents<ScrollView>();
  // Reported as a wrong argument, with the full path, so that a name that matched another object
  // is easy to notice.
  if (!list) throw std::invalid_argument(PathOf(*object) + " is in no list");
  list->Reveal(*object->GetInParents<RectTransform>());
  driver.Frames();
}

void key(Driver& driver, const Arguments& arguments, Json&) {
  std::vector<KeyCode> chord;
  // All names are resolved before any key goes down, so a misspelt one in a chord leaves nothing
  // held.
  for (std::string_view name : Split(arguments[0], '+')) {
    auto code = Input::KeyNamed(name);
    if (!code) throw std::invalid_argument("There is no key " + std::string(name));
    chord.push_back(*code);
  }
  // LeftControl+O puts both keys down in one frame and lifts both in the next, so the game sees
  // them held together.
  for (bool isDown : {true, false}) {
    for (KeyCode code : chord) Input::Feed::Key(code, isDown);
    driver.Frames();
  }
}

// The span may be negative, which turns the clock back. Touches are cancelled first, and the clock
// moves between the two background calls, so the game finds the time changed when it returns.
// Monkey::minimise takes the same steps.
void away(Driver& driver, const Arguments& arguments, Json&) {
  auto span = TimeSpan::FromSeconds(NumberFrom(arguments[0], -1e9));
  Input::Feed::Cancel();
  Application::SetInBackground(true);
  Clock::Skip(span);
  Application::SetInBackground(false);
  driver.Frames();
}

void look(Driver&, const Arguments&, Json& answer) {
  // Both lists are set up front, so a script finds an empty array rather than a missing key when
  // nothing is visible.
  answer["texts"] = Json::array();
  answer["targets"] = Json::array();
  for (const Sighting& seen : VisibleTexts()) {
    answer["texts"].push_back(
        {{"path", PathOf(*seen.object)}, {"text", seen.text}, {"rect", RectangleOf(seen.box)}});
  }
  for (const Sighting& seen : Touchables()) {
    answer["targets"].push_back({{"path", PathOf(*seen.object)}, {"rect", RectangleOf(seen.box)}});
  }
}

// Judges the screen as it is now and runs no frames. For a text that has yet to appear, until-text
// is the one that waits.
void see(Driver&, const Arguments& arguments, Json&) {
  if (!isShown(arguments[0])) throw std::runtime_error("No visible text holds: " + arguments[0]);
}

void unseen(Driver&, const Arguments& arguments, Json&) {
  if (isShown(arguments[0])) throw std::runtime_error("A visible text holds: " + arguments[0]);
}

void shot(Driver&, const Arguments& arguments, Json&) {
  // The width follows from the height unless given: 960 gives 960 * 9 / 16 = 540. A height of 17
  // gives 9.56, which is rounded to 10.
  const int height = arguments.size() > 1 ? CountFrom(arguments[1], 4096) : 960;
  const int width =
      arguments.size() > 2 ? CountFrom(arguments[2], 8192) : int(std::lround(height * 9 / 16.0));
  // CountFrom sets only the upper limits and lets 0 through, so the lower ones are checked here,
  // before anything is drawn.
  if (height < 16 || width < 9) throw std::runtime_error("A shot is at least 9 x 16 pixels");
  Screen::SaveScreenshot(arguments[0], width, height);
}

void stats(Driver&, const Arguments&, Json& answer) {
  answer["frame"] = Clock::Frame();
  answer["scene"] = Scenes::Active();
  answer["time_scale"] = Clock::TimeScale;
  answer["objects"] = Object::Count();
  answer["routines"] = RoutineCount();
  // Bytes that the C library's allocator has handed out and not had back, in units of 1024.
  answer["heap_kb"] = mallinfo2().uordblks / 1024;
  answer["errors"] = Log::ErrorCount();
  // Only reports the wish to quit; the command does not act on it.
  answer["quit"] = Application::WantsToQuit();
  const DrawCounts drawn = Screen::Counts();
  answer["drawn"] = {{"calls", drawn.drawCalls},
                     {"quads", drawn.quads},
                     {"kept", drawn.quadsKept},
                     {"pixels", std::lround(drawn.pixels)},
                     {"switches",
                      {{"program", drawn.programSwitches},
                       {"texture", drawn.textureSwitches},
                       {"clip", drawn.clipSwitches}}}};
}

// The second column is more than help: argumentsFor derives from it how many words are allowed.
// The functions above index their arguments without checking, so a new parameter must be added
// here too, in brackets if it may be left out.
constexpr Command kCommands[] = {
    {"frames", "N", "runs frames", frames},
    {"wait", "SECONDS", "runs frames for that long", wait},
    {"until", "T [SECONDS]", "waits until the target shows and, if it takes touches, can be touched", until},
    {"hidden", "T", "fails if an active object is called that", hidden},
    {"until-text", "\"TEXT\" [SECONDS]", "waits until a visible text holds that", untilText},
    {"tap", "T", "presses and releases; \"hit\" is the widget that was touched", tap},
    {"press", "T", "puts the finger down", press},
    {"move", "T", "moves the finger", move},
    {"release", "", "lifts the finger", release},
    {"drag", "T T", "presses, glides and releases", drag},
    {"scroll", "T NOTCHES", "turns the wheel there; positive goes down the list", scroll},
    {"reveal", "T", "scrolls the list that the target is in until it shows", reveal},
    {"key", "NAME", "strikes a key, or a chord such as LeftControl+O", key},
    {"away", "SECONDS", "goes to the background, moves the clock, and returns", away},
    {"look", "", "lists the visible texts and what can be touched, with [left, top, width, height]", look},
    {"see", "TEXT...", "fails unless a visible text holds that", see},
    {"unseen", "TEXT...", "fails if a visible text holds that", unseen},
    {"shot", "FILE.png [HEIGHT [WIDTH]]", "draws the frame, 960 pixels high and 9:16 unless said", shot},
    {"stats", "", "counts frames, objects, routines, errors and what the last frame drew", stats},
};

}  // namespace

// The span points into a constant table that lives as long as the program, so callers may keep it.
std::span<const Command> BasicCommands() { return kCommands; }

}  // namespace drive

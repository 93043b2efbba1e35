// A busy frame of the real game: a full pen, five late beasts with their skills, troops, and top speed.
// The game stays for the rest of the process, so these run after the engine's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "data/GameData.h"
#include "data/UserProperty.h"
#include "drive/Driver.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/render/Screen.h"

namespace {

// Applied to the clock's time scale before each step.
constexpr float kTopSpeed = 2.9f;

Json beast(int serial, int id) {
  return {{"Serial", serial}, {"ID", id}, {"IsLock", false}, {"Stamina", 1e12}};
}

Json busySave() {
  constexpr int kPen = 35;

  // The current stage is one past the last cleared one. The last serial, 200, lies above all those
  // given out below: 100 to 104 for the team and 1 to 35 for the pen.
  Json save{{"Property_Tutorial", 2000},       {"Score_CurrentStage", 1308},
            {"Score_MaxClearStage", 1307},     {"Score_AccountLevel", 400},
            {"Property_BeastLastSerial", 200}, {"Lobby_FuncLevel", {{"Space", 28}}}};
  for (int slot = 0; int id : {1000250, 1000261, 1000270, 1000281, 1000291}) {
    // The slot number is turned into a string so that the slots become a JSON object with the keys
    // "0" to "4". An integer index would make an array.
    save["Beast_BeastSlots"][std::to_string(slot)] = beast(100 + slot, id);
    ++slot;
  }
  for (int i = 0; i < kPen; ++i) {
    Json resting = beast(i + 1, 1000010 + 10 * i);
    // Fills rows of eight, two grid lines apart: beast 9 goes to x 2, y 3, and the last, 34, to x
    // 3, y 9.
    resting.update({{"LobbyGridX", 1 + i % 8}, {"LobbyGridY", 1 + 2 * (i / 8)}});
    save["Beast_BeastLobby"].push_back(resting);
  }
  return save;
}

void enterTheFight() {
  // Static locals are destroyed in reverse order, so the folder with the save outlives the driver
  // that was launched from it.
  static engine::TemporaryFolder folder;
  static std::optional<drive::Driver> driver;
  // Both benchmarks call this, and the library may call a benchmark more than once. Only the first
  // call starts the game, and later ones carry on from where it stands.
  if (driver) return;
  engine::Files::Write(folder.Path() / "save.json", busySave().dump());
  driver.emplace(drive::Options{.launch = {.save = folder.Path() / "save.json", .seed = 1}});
  driver->Run("world");
  driver->Wait(15);
}

void step() {
  // Set again each time, so that a scale which the game sets during a step does not carry over
  // into the next.
  engine::Clock::TimeScale = kTopSpeed;
  engine::Application::Step(1.0 / 60);
}

void BusyGameFrame(benchmark::State& state) {
  enterTheFight();
  for (auto _ : state) step();
  state.counters["objects"] = Object::Count();
  state.counters["stage"] = static_cast<double>(UserProperty::CurrentStage);
}
// The game moves on as it is measured, so a fixed count makes runs cover a like stretch: 6000
// steps of 1/60 are 100 seconds before the time scale.
BENCHMARK(BusyGameFrame)->Iterations(6000)->Unit(benchmark::kMillisecond);

// Includes reading the picture back, which a window does not do.
void BusyGameFrameDrawn(benchmark::State& state) {
  using Timer = std::chrono::steady_clock;

  enterTheFight();
  engine::Screen::Capture();
  std::vector<double> milliseconds;
  int mostDrawCalls = 0;
  for (auto _ : state) {
    const auto start = Timer::now();
    step();
    engine::Screen::Capture();
    milliseconds.push_back(std::chrono::duration<double, std::milli>(Timer::now() - start).count());
    mostDrawCalls = std::max(mostDrawCalls, engine::Screen::Counts().drawCalls);
  }
  std::ranges::sort(milliseconds);
  // With 1000 samples this is index 990, so nine frames in the sorted list come after it. The list
  // must not be empty, or `at` throws.
  state.counters["p99_ms"] = milliseconds.at(milliseconds.size() * 99 / 100);
  // This is the maximum over all the frames, while the quads below are read once, after the last.
  state.counters["most_draw_calls"] = mostDrawCalls;
  state.counters["quads"] = engine::Screen::Counts().quads;
}
BENCHMARK(BusyGameFrameDrawn)->Iterations(1000)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

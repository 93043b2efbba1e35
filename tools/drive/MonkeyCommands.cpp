// Rough handling, and the check that the game has come through it.
#include <nlohmann/json.hpp>

#include "drive/Commands.h"
#include "drive/Monkey.h"
#include "drive/Playable.h"
#include "engine/base/Log.h"

namespace drive {
namespace {

void monkey(Driver& driver, const Arguments& arguments, Json& answer) {
  // More actions might undo by luck what an earlier one has jammed.
  constexpr int kBetweenChecks = 500;

  const int actions = CountFrom(arguments[0]);
  const int errorsBefore = engine::Log::ErrorCount();
  Monkey monkey(static_cast<uint64_t>(engine::Random::Range(1, INT_MAX)));
  try {
    for (int done = 1; done <= actions; ++done) {
      answer["actions"] = done;
      monkey.Act();
      if (done % kBetweenChecks == 0 || done == actions) CheckPlayable(driver, monkey);
      if (engine::Log::ErrorCount() > errorsBefore) throw std::runtime_error("An error was logged");
    }
  } catch (const std::exception&) {
    answer["trail"] = monkey.Trail();
    throw;
  }
}

constexpr Command kCommands[] = {
    {"monkey", "ACTIONS", "acts at random, as --seed has it, and checks that the game can still be played",
     monkey},
};

}  // namespace

std::span<const Command> MonkeyCommands() { return kCommands; }

}  // namespace drive

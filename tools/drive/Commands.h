// The driver's commands. A new family gets a file with a table of its own, named here and in AllCommands().
#pragma once

#include <span>
#include <string>
#include <vector>

#include "drive/Driver.h"

namespace drive {

// The words after the command's name. Double quotes join words.
using Arguments = std::vector<std::string>;

struct Command {
  std::string_view name;
  // Also says how many it takes: "T [SECONDS]" is one or two, and "TEXT..." is the rest of the line as one.
  std::string_view parameters;
  std::string_view help;
  // Fails by throwing.
  void (*run)(Driver& driver, const Arguments& arguments, Json& answer);
};

std::span<const Command> BasicCommands();
std::span<const Command> StateCommands();
std::span<const Command> WorldCommands();
std::span<const Command> TutorialCommands();
std::span<const Command> MonkeyCommands();
std::span<const Command> AutoplayCommands();

std::vector<Command> AllCommands();

// Throws unless the word is a number from `min` to `max`.
double NumberFrom(const std::string& word, double min = 0, double max = 1e9);
// Throws unless the word is a whole number from 0 to `max`.
int CountFrom(const std::string& word, int max = 1'000'000'000);

}  // namespace drive

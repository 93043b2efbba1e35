/*
 * Runs game commands from a script or from standard input, and prints the answers as JSON. Options
 * are gathered first, from the command line and then from the script's first line, since the
 * Driver is built from them. `play` then feeds it line by line, and the exit code sums up the run.
 */
#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "desktop/CommandLine.h"
#include "drive/Commands.h"
#include "engine/base/Log.h"

namespace {

std::string commandHelp() {
  std::string help = "Commands, one a line:\n";
  for (const auto& command : drive::AllCommands()) {
    help +=
        fmt::format("  {:<28} {}\n", fmt::format("{} {}", command.name, command.parameters), command.help);
  }
  return help +
         "\nA target T is x,y on a 540 x 960 screen from the top left, or an object's path, or its unique "
         "tail.\n"
         "A script's first line may give options, with files beside the script: # --load saves/rich.json";
}

// Reads the options on a script's first line, if it has any.
void takeScriptOptions(const std::filesystem::path& script, CLI::App& parser,
                       desktop::LaunchOptions& options) {
  std::string line;
  std::getline(std::ifstream(script), line);
  if (!line.starts_with("# --")) return;
  // Dropping the `#` leaves text that reads like a command line.
  parser.parse(line.substr(1));
  // In runs/a.txt, `saves/rich.json` becomes runs/saves/rich.json, while an absolute path stays as
  // it is. The count keeps an option that was not given from turning into the bare folder.
  if (parser.count("--load")) options.save = script.parent_path() / options.save;
  if (parser.count("--settings")) options.settings = script.parent_path() / options.settings;
}

bool play(drive::Driver& driver, std::istream& lines) {
  bool allPassed = true;
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    // Lines without an answer count too, so the number matches the script's own lines.
    ++number;
    Json answer = driver.Run(line);
    if (answer.is_null()) continue;
    if (answer["ok"] == false) {
      allPassed = false;
      answer["line"] = number;
    }
    // Bytes that are not UTF-8 are replaced, where a plain dump would throw. `endl` flushes, so a
    // program at the other end of a pipe gets each answer at once.
    std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
  }
  return allPassed;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App parser("Plays Tumbrelix without a window, and answers each command with a line of JSON.",
                  "tumbrelix-drive");
  drive::Options options;
  std::filesystem::path script;
  desktop::AddLaunchOptions(parser, options.launch);
  auto setNow = [&](const std::string& text) {
    auto now = DateTime::Parse(text);
    if (!now) throw CLI::ValidationError("--now", text + " is not a time like 2026-01-01T12:00:00Z");
    options.now = *now;
  };
  parser.add_option_function<std::string>("--now", setNow, "When the game starts, in UTC")->type_name("TIME");
  parser
      .add_option("--load", options.launch.save,
                  "Starts from a plain save, or from these members laid over a new player's")
      ->type_name("SAVE.json");
  parser.add_option("--locale", options.locale, "The system's language, such as ko_KR");
  parser.add_option("script", script, "The commands; standard input without it")->check(CLI::ExistingFile);
  parser.footer(commandHelp());

  return desktop::RunProgram(parser, [&] {
    // This first pass is what tells the script's name.
    parser.parse(argc, argv);
    std::ifstream file(script);
    if (!script.empty()) {
      takeScriptOptions(script, parser, options.launch);
      // If the script says `--load a.json` and the command line `--load b.json`, b.json is loaded.
      // What the command line leaves out keeps the script's value.
      parser.parse(argc, argv);  // the command line has the last word
    }
    drive::Driver driver(options);
    bool passed = play(driver, script.empty() ? std::cin : file);
    desktop::Stop();
    // Errors are counted after the stop, so those logged while stopping count as well. One logged
    // error gives 1 even when every command passed.
    return passed && engine::Log::ErrorCount() == 0 ? 0 : 1;
  });
}

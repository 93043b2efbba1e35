// The options that the game and the driver share.
#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <iostream>

#include "Version.h"
#include "desktop/Launch.h"

namespace desktop {

inline void AddLaunchOptions(CLI::App& parser, LaunchOptions& options) {
  parser
      .add_option("--data-dir", options.dataDir,
                  "The folder for saves, instead of $XDG_DATA_HOME/tumbrelix or ~/.local/share/tumbrelix")
      ->type_name("DIR");
  parser.add_option("--settings", options.settings, "JSON that overrides single settings")->type_name("FILE");
  parser.add_option("--seed", options.seed, "Makes the random draws repeatable")->type_name("N");
  parser.add_option("--scene", options.scene, "Starts in another scene, such as Showcase")->type_name("NAME");
  parser.add_flag("--verbose", options.verbose, "Prints the whole log");
  parser.set_version_flag("--version", std::string("Tumbrelix ") + kGameVersion);
}

// Runs a program so that bad input ends it with one line, which `show` also gets, unless it was a mistake on
// the command line.
inline int RunProgram(CLI::App& parser, const std::function<void(const std::string&)>& show,
                      const std::function<int()>& program) {
  try {
    return program();
  } catch (const CLI::Success& request) {
    return parser.exit(request);
  } catch (const CLI::ParseError& error) {
    std::cerr << parser.get_name() << ": " << error.what() << " (try --help)\n";
  } catch (const std::exception& error) {
    std::cerr << parser.get_name() << ": " << error.what() << '\n';
    if (show) show(parser.get_name() + ": " + error.what());
  }
  return 2;
}

inline int RunProgram(CLI::App& parser, const std::function<int()>& program) {
  return RunProgram(parser, {}, program);
}

}  // namespace desktop

// A persistent folder in which the game is started again and again, each time as a process of its own.
#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/base/Json.h"
#include "engine/storage/Files.h"

class Installation {
 public:
  std::filesystem::path Folder() const { return home.Path() / "data"; }
  Json Store() const { return Json::parse(engine::Files::Read(Folder() / "store.json").value()); }

  // These two return the driver's option for a file with that content.
  std::string Load(const Json& save) const { return option("--load", save); }
  std::string Settings(const Json& settings) const { return option("--settings", settings); }

  // Plays a script from launch to exit. Anything that fails there fails the test.
  void Play(std::string_view script, const std::string& options = "") const {
    const auto driver = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "tumbrelix-drive";
    const auto commands = home.Path() / "commands", output = home.Path() / "output";
    engine::Files::Write(commands, script);
    int status = std::system(fmt::format("'{}' --data-dir '{}' {} <'{}' >'{}' 2>&1", driver.string(),
                                         Folder().string(), options, commands.string(), output.string())
                                 .c_str());
    EXPECT_EQ(status, 0) << script << "\n" << engine::Files::Read(output).value_or("");
  }

 private:
  std::string option(const std::string& name, const Json& content) const {
    const auto file = home.Path() / (name.substr(2) + ".json");
    engine::Files::Write(file, content.dump());
    return fmt::format(" {} '{}' ", name, file.string());
  }

  engine::TemporaryFolder home;
};

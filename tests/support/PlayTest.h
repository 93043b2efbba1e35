// The base of tests that play the real game by the driver's commands and then look at its state:
//
//   Launch({.launch = {.save = "rich.json", .seed = 7}});  // optional
//   Play("world\n tap Creator\n wait 2");
//   EXPECT_EQ(...);
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "drive/Driver.h"
#include "drive/Targets.h"
#include "engine/Engine.h"
#include "engine/text/Strings.h"

class PlayTest : public testing::Test {
 protected:
  ~PlayTest() override { EXPECT_EQ(engine::Log::TakeErrors(), 0) << "errors were logged"; }

  void Launch(drive::Options options = {}) {
    if (!options.launch.seed) options.launch.seed = 1;
    driver.emplace(std::move(options));
  }

  drive::Driver& Game() {
    if (!driver) Launch();
    return *driver;
  }

  // Runs each line and returns the last answer. A command that fails ends the test.
  Json Play(std::string_view script) {
    Json last;
    for (std::string_view line : engine::Split(script, '\n')) {
      Json answer = Game().Run(line);
      if (answer.is_null()) continue;
      if (answer["ok"] == false) throw std::runtime_error(std::string(line) + ": " + answer.dump());
      last = std::move(answer);
    }
    return last;
  }

  // The component on a target.
  template <class T>
  static Ref<T> Find(const std::string& target) {
    return drive::FindObject(target)->Get<T>();
  }

 private:
  std::optional<drive::Driver> driver;
};

// The base of every test that runs frames or touches files. Each test has a process to itself.
#pragma once

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"

class EngineTest : public testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  EngineTest() {
    engine::Files::SyncsToDisk = false;
    engine::Files::Open(folder.Path());
    engine::Store::Load();
    engine::Clock::UseVirtualCalendar(DateTime::Of(2026, 1, 1, 12));
  }

  // Nothing is left writing into the folder as it goes.
  ~EngineTest() override {
    engine::Files::WaitForWrites();
    EXPECT_EQ(engine::Log::TakeErrors(), 0) << "errors were logged";
  }

  static void RunFrames(int count) {
    for (int i = 0; i < count; ++i) engine::Application::Step(kFrame);
  }
  static void RunSeconds(double seconds) { RunFrames(engine::RoundToInt(seconds / kFrame)); }

  engine::TemporaryFolder folder;
};

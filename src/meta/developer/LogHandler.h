// For testers: once one has been made, every error of the run stops the game behind a popup that shows it.
#pragma once

#include <string_view>

#include "engine/base/Log.h"

class LogHandler {
 public:
  LogHandler();

  static void HandleLog(std::string_view message, std::string_view stackTrace, engine::Log::Level type);
};

// The log, on standard error. Errors are counted: tests and the driver fail on any they did not expect.
#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace engine {

struct Log {
  enum class Level { Debug, Warning, Error };

  static void Debug(std::string_view line);
  static void Warning(std::string_view line);
  static void Error(std::string_view line);

  // Lines below this level are not printed.
  static inline Level Threshold = Level::Warning;

  static int ErrorCount();
  // Returns the count and sets it to 0: how a test says that it expected them.
  static int TakeErrors();
  // Also hands every line, whatever its level, to `listener`.
  static void Listen(std::function<void(Level, std::string_view)> listener);

  static void Exception(std::string_view where, const std::exception& error);
};

// Runs a callback so that an exception ends it alone and the frame goes on.
template <class Callback>
void Guarded(const char* where, Callback&& callback) {
  try {
    callback();
  } catch (const std::exception& error) {
    Log::Exception(where, error);
  }
}

}  // namespace engine

/*
 * Passes each line to the listener and then, if its level is high enough, to standard error.
 * Debug, Warning and Error meet in one function, and Exception goes through Error, so a caught
 * exception is counted as well.
 */
#include "engine/base/Log.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdio>
#include <memory>
#include <utility>

namespace engine {
namespace {

int errors = 0;

// Built on first use, so that logging during another source file's static initialisation finds a
// constructed object.
auto& listener() {
  static std::function<void(Log::Level, std::string_view)> current;
  return current;
}

void write(Log::Level level, const char* prefix, std::string_view line) {
  if (listener()) listener()(level, line);
  if (level >= Log::Threshold) std::fputs(fmt::format("{}{}\n", prefix, line).c_str(), stderr);
}

// `where` is often the name of a component's type, as the compiler spells it.
std::string readable(std::string_view where) {
  std::string name(where);
  // The demangler allocates with malloc, hence free. It gives null for text that is no mangled
  // name, and the text is then returned as it came.
  std::unique_ptr<char, decltype(&std::free)> plain(
      abi::__cxa_demangle(name.c_str(), nullptr, nullptr, nullptr), &std::free);
  return plain ? plain.get() : name;
}

}  // namespace

void Log::Debug(std::string_view line) { write(Level::Debug, "", line); }

void Log::Warning(std::string_view line) { write(Level::Warning, "warning: ", line); }

void Log::Error(std::string_view line) {
  ++errors;
  write(Level::Error, "error: ", line);
}

int Log::ErrorCount() { return errors; }

int Log::TakeErrors() { return std::exchange(errors, 0); }

void Log::Listen(std::function<void(Level, std::string_view)> newListener) {
  listener() = std::move(newListener);
}

void Log::Exception(std::string_view where, const std::exception& error) {
  Error(fmt::format("{} (in {})", error.what(), readable(where)));
}

}  // namespace engine

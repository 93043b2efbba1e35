// The lines of a hand-written source, which know where they stand so that a complaint can say so.
#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

struct Source {
  std::string name;
  std::string text;
};

struct SourceLine {
  std::string place;  // "Beast.txt:12"
  std::string text;   // trimmed
  bool isIndented = false;

  [[noreturn]] void Fail(std::string_view complaint) const {
    throw std::runtime_error(fmt::format("{}: {}", place, complaint));
  }

  // Runs `work`, and lays what it throws at this line's door.
  auto Blame(auto work) const {
    try {
      return work();
    } catch (const std::runtime_error& error) {
      Fail(error.what());
    }
  }
};

// Without blank lines and those that begin with "#".
std::vector<SourceLine> LinesOf(const Source& source);

}  // namespace pack

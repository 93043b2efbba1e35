// The packer is a list of steps (see Packer.cpp). A step reads one kind of source under assets/ and
// returns files for the package; it throws, in words an author can act on, when a source is bad.
// A step's code lives in a folder of tools/pack/ that has the step's name.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

// Contents by path inside the package.
using Files = std::map<std::string, std::string>;

// A slow piece of a step. `make` must depend only on the job's name, its sources and the step's code.
struct Job {
  std::string name;
  std::vector<std::filesystem::path> sources;
  std::function<Files()> make;
};

struct Context {
  std::filesystem::path assets;
  std::filesystem::path cache;  // empty: remember nothing
  std::string codeHash;         // of the running step, so that changing it outdates what it made

  // Runs the jobs on all cores, skipping those whose results are remembered. Throws once, naming every
  // job that failed.
  Files Make(const std::vector<Job>& jobs) const;
};

struct Step {
  std::string_view name;
  Files (*run)(const Context&);
};

}  // namespace pack

/*
 * Runs the slow jobs of a step on several threads and keeps what each made in a cache folder.
 * Context::Make hands out job numbers; a worker recalls or makes the files of its job and writes
 * only to that job's slot in the results and the errors, so the slots need no lock. When all have
 * finished, the slots become one list or one exception.
 */
#include "Step.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "Disk.h"

namespace pack {
namespace {

namespace fs = std::filesystem;

// A cache entry is the number of files, then for each its name and size on a line each and its bytes.
std::string serialise(const Files& files) {
  std::string entry = fmt::format("{}\n", files.size());
  for (const auto& [name, bytes] : files) entry += fmt::format("{}\n{}\n", name, bytes.size()) + bytes;
  return entry;
}

std::optional<Files> recall(const fs::path& entry) {
  if (!fs::exists(entry)) return std::nullopt;
  std::istringstream in(ReadFile(entry));
  const auto readNumber = [&] {
    size_t number = 0;
    (in >> number).ignore();
    // A damaged entry may claim any size, so no number may exceed the length of the entry itself;
    // this bounds the resize below.
    return std::min(number, in.view().size());
  };
  Files files;
  for (size_t left = readNumber(); left > 0 && in; --left) {
    std::string name;
    std::getline(in, name);
    std::string& bytes = files[name];
    bytes.resize(readNumber());
    in.read(bytes.data(), std::ssize(bytes));
  }
  // An entry that ends early counts as absent, and the job is made again.
  if (!in) return std::nullopt;
  std::error_code ignored;
  fs::last_write_time(entry, fs::file_time_type::clock::now(), ignored);  // still in use: see Packer.cpp
  return files;
}

Files makeOrRecall(const Job& job, const Context& context) {
  if (context.cache.empty()) return job.make();
  std::string key = context.codeHash + job.name;
  for (const fs::path& source : job.sources) {
    // The path is part of the key as well as the contents, so a renamed source misses the cache.
    key += source.lexically_relative(context.assets).string() + Hash(ReadFile(source));
  }
  const fs::path entry = context.cache / Hash(key);
  if (auto files = recall(entry)) return std::move(*files);
  Files files = job.make();
  try {
    WriteFile(entry, serialise(files));
  } catch (const std::exception&) {
    // A cache that cannot be written only costs time.
  }
  return files;
}

}  // namespace

Files Context::Make(const std::vector<Job>& jobs) const {
  std::vector<Files> results(jobs.size());
  std::vector<std::string> errors(jobs.size());
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    for (size_t i = next++; i < jobs.size(); i = next++) {
      // An exception that left a thread would end the program.
      try {
        results[i] = makeOrRecall(jobs[i], *this);
      } catch (const std::exception& error) {
        errors[i] = fmt::format("{}: {}", jobs[i].name, error.what());
      }
    }
  };
  std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (auto& worker : workers) worker = std::jthread(work);
  // Destroying a jthread joins it, so nothing below runs before the last job is done.
  workers.clear();

  std::erase(errors, "");
  if (!errors.empty()) throw std::runtime_error(fmt::format("{}", fmt::join(errors, "\n")));
  Files all;
  for (Files& files : results) {
    // merge leaves behind the names that `all` already holds, so whatever remains is a duplicate.
    all.merge(files);
    if (!files.empty()) throw std::runtime_error(fmt::format("{} is made twice", files.begin()->first));
  }
  return all;
}

}  // namespace pack

#include "engine/storage/Store.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/Json.h"
#include "engine/storage/Files.h"
#include "engine/text/ParseJson.h"

namespace engine {
namespace {

constexpr const char* kNewest = "store.json";
constexpr const char* kPrevious = "store.previous.json";

struct State {
  Json entries = Json::object();
  bool changed = false;
  bool newestIsSound = false;
  bool lost = false;
};

State& state() {
  static State current;
  return current;
}

bool loadFrom(const std::filesystem::path& path) {
  Json entries = ParseJson(Files::Read(path).value_or(""));
  if (!entries.is_object() || !std::ranges::all_of(entries, &Json::is_string)) {
    Files::KeepDamaged(path);
    return false;
  }
  state().entries = std::move(entries);
  return true;
}

// A second name for the newest file, so that there is no moment without one.
void keepGeneration() {
  std::error_code error;
  auto draft = Files::Folder() / "store.previous.new";
  Files::Delete(draft);
  std::filesystem::create_hard_link(Files::Folder() / kNewest, draft, error);
  if (error) std::filesystem::copy_file(Files::Folder() / kNewest, draft, error);
  if (!error) std::filesystem::rename(draft, Files::Folder() / kPrevious, error);
  Files::Delete(draft);
}

}  // namespace

void Store::Load() {
  auto newest = Files::Folder() / kNewest, previous = Files::Folder() / kPrevious;
  state() = {};
  state().newestIsSound = loadFrom(newest);
  if (state().newestIsSound || !Files::Exists(newest)) return;
  state().lost = !loadFrom(previous);
}

bool Store::WasLost() { return state().lost; }

bool Store::Has(const std::string& key) { return state().entries.contains(key); }

std::string Store::Get(const std::string& key, const std::string& fallback) {
  return state().entries.value(key, fallback);
}

void Store::Set(const std::string& key, std::string value) {
  state().entries[key] = std::move(value);
  state().changed = true;
}

void Store::Delete(const std::string& key) { state().changed |= state().entries.erase(key) > 0; }

bool Store::Flush() {
  if (!state().changed) return true;
  if (state().newestIsSound) keepGeneration();
  std::string text = state().entries.dump(1, ' ', false, Json::error_handler_t::replace);
  if (!Files::Write(Files::Folder() / kNewest, text)) return false;
  state().changed = false;
  state().newestIsSound = true;
  return true;
}

}  // namespace engine

#include "engine/storage/Store.h"

#include <algorithm>
#include <atomic>
#include <memory>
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
  bool readNewest = false;
  // Whether the newest file on disk may become the generation before the next. Known on the storage's own
  // thread, which writes the files in turn.
  std::shared_ptr<std::atomic<bool>> newestIsSound = std::make_shared<std::atomic<bool>>(false);
  bool vouched = false;
  bool lost = false;
  bool newestMissing = false;
  Json found[2] = {Json::object(), Json::object()};
};

State& state() {
  static State current;
  return current;
}

// The members that are texts, up to the first damage.
Json Salvage(const std::string& text) {
  struct Reader : nlohmann::json_sax<Json> {
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t& text) override {
      if (depth == 1 && memberName) members[*memberName] = std::move(text);
      return true;
    }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return ++depth, true; }
    bool key(string_t& name) override {
      if (depth == 1) memberName = name;
      return true;
    }
    bool end_object() override { return --depth, true; }
    bool start_array(std::size_t) override { return ++depth, true; }
    bool end_array() override { return --depth, true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
      return false;
    }

    int depth = 0;
    std::optional<std::string> memberName;
    Json members = Json::object();
  } reader;
  Json::sax_parse(text, &reader);
  return std::move(reader.members);
}

// `text` is what was read from `path`, if anything could be.
bool loadFrom(const std::filesystem::path& path, const std::optional<std::string>& text) {
  Json entries = ParseJson(text.value_or(""));
  if (!entries.is_object() || !std::ranges::all_of(entries, &Json::is_string)) {
    Files::KeepDamaged(path);
    return false;
  }
  state().entries = std::move(entries);
  return true;
}

// A second name for the newest file, so that there is no moment without one.
void keepGeneration(const std::filesystem::path& folder) {
  std::error_code error, ignored;
  auto draft = folder / "store.previous.new";
  std::filesystem::remove(draft, ignored);
  std::filesystem::create_hard_link(folder / kNewest, draft, error);
  if (error) std::filesystem::copy_file(folder / kNewest, draft, error);
  if (!error) std::filesystem::rename(draft, folder / kPrevious, error);
  std::filesystem::remove(draft, ignored);
}

// Hands the changes, if any, to be written in turn: the newest file becomes the generation before them where
// it may, as the writer finds it. `answer` is told whether they were written.
void handOver(std::function<void(bool)> answer) {
  if (!state().changed) return;
  std::string text = state().entries.dump(1, ' ', false, Json::error_handler_t::replace);
  state().changed = false;
  const bool becomesSound = state().vouched || !Store::WaitsForVouch;
  auto write = [isSound = state().newestIsSound, becomesSound](const std::filesystem::path& path,
                                                               std::string_view bytes) {
    if (*isSound) keepGeneration(path.parent_path());
    const std::error_code error = Files::WriteQuietly(path, bytes);
    if (!error) *isSound = becomesSound;
    return error;
  };
  Files::WriteInTurn(
      Files::Folder() / kNewest, std::move(text),
      [answer = std::move(answer)](bool isWritten) {
        if (!isWritten) state().changed = true;
        if (answer) answer(isWritten);
      },
      std::move(write));
}

}  // namespace

void Store::Load() {
  auto newest = Files::Folder() / kNewest, previous = Files::Folder() / kPrevious;
  Files::WaitForWrites();
  state() = {};
  // Each file is read once.
  const auto newestText = Files::Read(newest), previousText = Files::Read(previous);
  state().newestMissing = !Files::Exists(newest);
  state().found[1] = Salvage(previousText.value_or(""));
  state().readNewest = loadFrom(newest, newestText);
  // A whole file gives all its members.
  state().found[0] = state().readNewest ? state().entries : Salvage(newestText.value_or(""));
  *state().newestIsSound = state().readNewest && !WaitsForVouch;
  if (state().readNewest) return;
  const bool hadStore = Files::Exists(newest) || Files::Exists(previous);
  state().lost = !(Files::Exists(previous) && loadFrom(previous, previousText)) && hadStore;
}

bool Store::WasLost() { return state().lost; }

bool Store::NewestWasMissing() { return state().newestMissing; }

bool Store::ReadNewest() { return state().readNewest; }

std::optional<std::string> Store::Found(Generation generation, const std::string& key) {
  const Json& members = state().found[generation == Generation::Newest ? 0 : 1];
  const auto found = members.find(key);
  return found == members.end() ? std::nullopt : std::optional(found->get<std::string>());
}

void Store::Vouch() { state().vouched = true; }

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
  // A write handed over before that fails leaves its changes pending again, to be written now.
  Files::WaitForWrites();
  bool isWritten = true;
  handOver([&isWritten](bool written) { isWritten = written; });
  Files::WaitForWrites();
  return isWritten;
}

void Store::FlushInTurn() { handOver({}); }

}  // namespace engine

// Any text given as a settings file is either refused with a line fit for the player, or leaves every setting
// of the kind that the game reads it as.
#include "Fuzzing.h"
#include "engine/base/Random.h"
#include "engine/package/Package.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "engine/text/ParseJson.h"

namespace {

const Json& Defaults() {
  static const Json defaults =
      Json::parse(*engine::Files::Read(engine::Package::ShippedFolder() / "settings.json"));
  return defaults;
}

// Reads each setting that the defaults hold, as the game reads it.
void ReadAll(const Json& defaults, const std::string& prefix) {
  for (const auto& [name, value] : defaults.items()) {
    const std::string path = prefix + name;
    const Json& now = engine::Settings::Get(path);
    if (std::string_view(now.type_name()) != value.type_name()) std::abort();
    if (value.is_boolean()) engine::Settings::Flag(path);
    if (value.is_number()) engine::Settings::Number(path);
    if (value.is_string()) engine::Settings::Text(path);
    if (value.is_object()) ReadAll(value, path + "/");
  }
}

}  // namespace

// Half of the time one member of the defaults is changed, or one is added.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  engine::RandomSource luck(seed);
  if (luck.Value() < 0.5f) return LLVMFuzzerMutate(data, size, maxSize);

  Json settings = engine::ParseJson({reinterpret_cast<const char*>(data), size});
  if (!settings.is_object() || settings.empty()) settings = Defaults();
  Json* value = &settings;
  do {
    value = &*std::next(value->begin(), luck.Bits() % value->size());
  } while (value->is_structured() && !value->empty() && luck.Value() < 0.7f);
  const Json awkward = Json::parse(fuzz::kAwkward[luck.Bits() % std::size(fuzz::kAwkward)]);
  if (value->is_object() && luck.Value() < 0.3f) {
    (*value)["unknown"] = awkward;
  } else {
    *value = awkward;
  }
  return fuzz::Offer(settings.dump(), data, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (engine::Log::Threshold = engine::Log::Level::Error, true);
  (void)quiet;
  const Json members = engine::ParseJson({reinterpret_cast<const char*>(data), size});
  try {
    engine::Settings::Override(members.is_discarded() ? Json() : members);
  } catch (const std::runtime_error&) {
    // The start-up prints this line and ends.
  }
  ReadAll(Defaults(), "");
  return 0;
}

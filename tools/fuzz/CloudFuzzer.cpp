// Any text that comes back from the cloud is either refused, or holds figures that read and a save that
// loads.
#include <nlohmann/json.hpp>

#include "Fuzzing.h"
#include "data/UserProperty.h"
#include "data/save/SaveText.h"
#include "engine/base/Random.h"
#include "engine/text/ParseJson.h"

namespace {

using U = UserProperty;

// A summary as an upload makes it.
const std::string& Sample() {
  static const std::string sample = [] {
    const std::string save = fuzz::SampleSave();
    Json summary = Json::parse(U::GetSaveDataMetaForCloud());
    summary["SaveData"] = save;
    return summary.dump();
  }();
  return sample;
}

}  // namespace

// Half of the time one figure, or one member of the save inside, takes an awkward value.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  engine::RandomSource luck(seed);
  if (luck.Value() < 0.5f) return LLVMFuzzerMutate(data, size, maxSize);

  Json summary = engine::ParseJson({reinterpret_cast<const char*>(data), size});
  if (!summary.is_object() || !summary.contains("SaveData")) summary = Json::parse(Sample());
  auto awkward = [&] { return Json::parse(fuzz::kAwkward[luck.Bits() % std::size(fuzz::kAwkward)]); };
  Json save =
      summary["SaveData"].is_string() ? engine::ParseJson(summary["SaveData"].get<std::string>()) : Json();
  if (save.is_object() && !save.empty() && luck.Value() < 0.5f) {
    std::next(save.begin(), luck.Bits() % save.size()).value() = awkward();
    summary["SaveData"] = save.dump();
  } else {
    const Json value = awkward();
    std::next(summary.begin(), luck.Bits() % summary.size()).value() =
        value.is_string() || luck.Value() < 0.3f ? value : Json(value.dump());
  }
  return fuzz::Offer(summary.dump(), data, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Sample();
  if (U::LoadCloudData(std::string(data, data + size))) {
    // What was taken is what a download would write.
    if (!save::TryLoad(Json::parse(U::GetSaveDataMetaForCloud()).at("SaveData").get<std::string>()))
      std::abort();
  }
  if (engine::Log::ErrorCount() > 0) std::abort();
  return 0;
}

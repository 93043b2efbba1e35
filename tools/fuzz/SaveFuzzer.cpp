// Any text is either refused as a save, or leaves a player who can be saved and loaded again.
#include <nlohmann/json.hpp>

#include "Fuzzing.h"
#include "core/NJson.h"
#include "data/UserProperty.h"
#include "data/save/SaveRepair.h"
#include "data/save/SaveText.h"
#include "engine/base/Random.h"
#include "platform/archive/LocalHostCloudArchiveServer.h"

namespace {

using U = UserProperty;

const std::string& Sample() {
  static const std::string sample = fuzz::SampleSave();
  return sample;
}

}  // namespace

// Changing bytes seldom leaves JSON behind, so half of the time a whole value is changed.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  engine::RandomSource luck(seed);
  if (luck.Value() < 0.5f) return LLVMFuzzerMutate(data, size, maxSize);

  Json save = NJson::Parse({data, data + size});
  if (!save.is_object() || !save.contains("SaveFileVersion")) save = Json::parse(Sample());
  Json* value = &save;
  do {
    value = &*std::next(value->begin(), luck.Bits() % value->size());
  } while (value->is_structured() && !value->empty() && luck.Value() < 0.9f);
  *value = Json::parse(fuzz::kAwkward[luck.Bits() % std::size(fuzz::kAwkward)]);
  return fuzz::Offer(NJson::ToJson(save), data, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const StagedLoad sample = save::TryLoad(Sample()).value();
  const std::string text(data, data + size);

  LocalHostCloudArchive().FromJson(text);
  const auto load = save::TryLoad(text);
  if (!load) return 0;

  load->Commit();
  save::verifyData();
  U::SetBeastKnownMaxID();
  GameHost::GameDB->ReloadStatusValues();
  if (!save::TryLoad(U::GetSaveObject().dump()) || engine::Log::ErrorCount() > 0) std::abort();
  sample.Commit();
  return 0;
}

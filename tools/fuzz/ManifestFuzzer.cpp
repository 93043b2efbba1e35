// Any text is either refused as a manifest, or lists files whose names stay inside the package and whose
// sizes are in range.
#include "Fuzzing.h"
#include "engine/base/Random.h"
#include "engine/package/Manifest.h"
#include "engine/package/Package.h"
#include "engine/storage/Files.h"
#include "engine/text/ParseJson.h"
#include "engine/text/Strings.h"

namespace {

using engine::Manifest;

// The shipped manifest's first files.
std::string MakeSample() {
  constexpr int kFiles = 8;
  const Json shipped =
      Json::parse(*engine::Files::Read(engine::Package::ShippedFolder() / Manifest::kFileName));
  Json files = Json::object();
  for (const auto& [name, entry] : shipped.at("files").items()) {
    if (files.size() < kFiles) files[name] = entry;
  }
  return Json{{"files", files}}.dump();
}

constexpr std::string_view kAwkwardNames[] = {"..",   ".",  "a/../b", ".hidden",    "manifest.json",
                                              "a//b", "/a", "a/",     "A-1_b.page", "tables/Beast",
                                              "\"",   "ä"};

}  // namespace

// Changing bytes seldom leaves JSON behind, so half of the time a name or a number is changed.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  static const std::string sample = MakeSample();
  engine::RandomSource luck(seed);
  if (luck.Value() < 0.5f) return LLVMFuzzerMutate(data, size, maxSize);

  Json manifest = engine::ParseJson({reinterpret_cast<const char*>(data), size});
  if (!manifest.is_object() || !manifest.contains("files") || !manifest["files"].is_object() ||
      manifest["files"].empty())
    manifest = Json::parse(sample);
  Json& files = manifest["files"];
  auto entry = std::next(files.begin(), luck.Bits() % files.size());
  if (luck.Value() < 0.3f) {
    Json value = entry.value();
    files.erase(entry.key());
    files[std::string(kAwkwardNames[luck.Bits() % std::size(kAwkwardNames)])] = value;
  } else if (entry->is_object() && !entry->empty()) {
    (*entry)[luck.Value() < 0.5f ? "size" : "sha1"] =
        Json::parse(fuzz::kAwkward[luck.Bits() % std::size(fuzz::kAwkward)]);
  }
  return fuzz::Offer(manifest.dump(), data, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto manifest = Manifest::Parse(std::string(data, data + size));
  if (!manifest) return 0;
  for (const auto& [name, entry] : manifest->files) {
    if (name == Manifest::kFileName || !std::ranges::all_of(engine::Split(name, '/'), engine::IsPlainName))
      std::abort();
    if (entry.size < 0 || entry.size > Manifest::kLargestFile) std::abort();
  }
  return 0;
}

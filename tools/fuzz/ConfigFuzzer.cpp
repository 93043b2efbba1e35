// Any text in the options file gives options that the game can use, a damaged file is kept, and a file
// written from the options read reads back as the same options.
#include "Fuzzing.h"
#include "data/PhoneInfo.h"
#include "engine/storage/Files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static engine::TemporaryFolder folder;
  static const bool opened = [] {
    engine::Log::Threshold = engine::Log::Level::Error;
    engine::Files::SyncsToDisk = false;
    engine::Files::Open(folder.Path());
    return true;
  }();
  (void)opened;
  const auto file = PhoneInfo::GetSavePath("Config");
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (!engine::Files::Write(file, text)) std::abort();

  const OptionData options = PhoneInfo::OptionData();
  if (options.BGM < 0 || options.BGM > 10 || options.SFX < 0 || options.SFX > 10) std::abort();
  // Nothing read may change what is on the disk, but a copy of a damaged file beside it.
  if (engine::Files::Read(file) != text) std::abort();

  PhoneInfo::SetUserOptions(options);
  PhoneInfo::SetCurrentConfigData();
  if (PhoneInfo::OptionData() != options) std::abort();
  for (const auto& kept : std::filesystem::directory_iterator(folder.Path())) {
    if (kept.path().filename() != "lock") std::filesystem::remove(kept.path());
  }
  return 0;
}

// Any text is either read as a table or refused with an exception. An input's first byte says which table.
#include "Fuzzing.h"
#include "data/Encrypt.h"
#include "data/ParseInfo.h"
#include "data/TableReaders.h"
#include "data/TableRow.h"
#include "engine/base/Random.h"
#include "engine/package/Package.h"

namespace {

// The first rows of each shipped table, as inputs.
std::vector<std::string> MakeSamples() {
  constexpr size_t kLength = 1200;

  fuzz::LoadTables();
  std::vector<std::string> samples;
  for (const auto& [table, read] : kTableReaders) {
    const auto& address = ParseInfo::AddressDic().at(table);
    const std::string text = Encryption::Encrypt::DecryptAESPKCS7Padding(
        engine::Package::Read(ParseInfo::PathOf(engine::EnumName(table))), address[0], address[1]);
    samples.push_back(static_cast<char>(samples.size()) + text.substr(0, text.find('\n', kLength)));
  }
  return samples;
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  static const auto samples = MakeSamples();
  engine::RandomSource luck(seed);
  if (size == 0 || luck.Value() < 0.02f)
    return fuzz::Offer(samples[luck.Bits() % samples.size()], data, maxSize);

  std::string text(data, data + size);
  const size_t before = text.find(';', luck.Bits() % size);
  if (before == text.npos || luck.Value() < 0.6f) return LLVMFuzzerMutate(data, size, maxSize);
  const size_t cell = before + 1;
  text.replace(cell, text.find_first_of(";\n", cell) - cell,
               fuzz::kAwkward[luck.Bits() % std::size(fuzz::kAwkward)]);
  return fuzz::Offer(text, data, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string text(data + 1, data + size);
  try {
    (GameData().*kTableReaders[data[0] % std::size(kTableReaders)].second)(TableRow::SplitTable(text));
  } catch (const std::exception&) {
    // The start-up answers this with its popup.
  }
  return 0;
}

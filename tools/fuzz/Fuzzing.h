// What the two fuzzers share. Each is run as: build/check/tumbrelix-fuzz-save -max_total_time=600
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "core/GameHost.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/base/Log.h"
#include "start/GameHostStart.h"

// libFuzzer's own changes to an input.
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace fuzz {

// Texts on which readers of numbers and dates stumble.
inline constexpr std::string_view kAwkward[] = {"0",
                                                "-1",
                                                "1",
                                                "0.5",
                                                "2001",
                                                "1000011",
                                                "2147483647",
                                                "2147483648",
                                                "-2147483648",
                                                "9223372036854775807",
                                                "-9223372036854775808",
                                                "18446744073709551615",
                                                "1e38",
                                                "1e39",
                                                "1e308",
                                                "-1e308",
                                                "1e-320",
                                                "null",
                                                "true",
                                                "[]",
                                                "{}",
                                                "\"\"",
                                                "\"7\"",
                                                "\"0001-01-01 00:00:00\"",
                                                "\"9999-12-31 23:59:59\""};

// Must run before anything that looks up a species or an item. The callers reach it through
// function-local statics, so the cost is paid once a process and not once an input.
inline void LoadTables() {
  engine::Log::Threshold = engine::Log::Level::Error;
  GameHost::Create();
  // Without tables every later finding would be meaningless, so the run ends before the first
  // input.
  if (!GameHost::GameDB->ParseTables()) std::abort();
}

// The tables read, and a player with something in every list, whose save it gives.
inline std::string SampleSave() {
  using U = UserProperty;
  // The order matters: the tables supply the IDs used below, and the entries are laid over a
  // player who has already been reset. That player stays in UserProperty afterwards, and
  // CloudFuzzer.cpp makes its summary from it.
  LoadTables();
  U::InitializeUserProperty();
  U::SetUserToNewPlayer();
  // `front` needs at least one beast in the tables, as the equipment below needs at least one
  // item.
  const int species = GameHost::GameDB->BeastKeyIDList.front();
  U::BeastInLobby = {std::make_shared<BeastData>(species, 1, false, 1)};
  U::BeastSlots.Add(0, std::make_shared<BeastData>(species, 2, false, 1));
  U::EquipList = {std::make_shared<EquipData>(GameHost::GameDB->EquipItemDic.Keys().front(), 1, 101)};
  // One entry a list is enough. The mutator in SaveFuzzer.cpp walks down into lists that hold
  // something, and an empty one would end its walk.
  U::AccountLevelUpQueue = {2};
  U::NewBeastQueue = {species};
  U::PurchasedPackages = U::PurchasedGrowthPackages = {"pack"};
  return U::GetSaveObject().dump();
}

// Makes `text` the next input, and gives its size.
inline size_t Offer(std::string_view text, uint8_t* data, size_t maxSize) {
  // A text of 5000 bytes with a `maxSize` of 4096 is cut to 4096, and 4096 is returned. The cut
  // may leave broken JSON, which is a fair input too. `data` must have room for `maxSize` bytes.
  return std::ranges::copy(text.substr(0, maxSize), data).out - data;
}

}  // namespace fuzz

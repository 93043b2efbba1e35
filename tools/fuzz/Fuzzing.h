// What the two fuzzers share. Each is run as: build/check/tumbrelix-fuzz-save -max_total_time=600
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "core/GameHost.h"
#include "data/GameData.h"
#include "engine/base/Log.h"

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

inline void LoadTables() {
  engine::Log::Threshold = engine::Log::Level::Error;
  GameHost::Create();
  if (!GameHost::GameDB->ParseTables()) std::abort();
}

// Makes `text` the next input, and gives its size.
inline size_t Offer(std::string_view text, uint8_t* data, size_t maxSize) {
  return std::ranges::copy(text.substr(0, maxSize), data).out - data;
}

}  // namespace fuzz

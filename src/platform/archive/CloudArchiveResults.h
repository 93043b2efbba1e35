// What every kind of cloud archive answers with.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdk/Callbacks.h"

struct CloudArchiveGetDateResult {
  std::string Key;
  // 0 when there is no such entry.
  int64_t Version = 0;
  std::string Content;
};

struct ArchiveKeyInfo {
  std::string key;
  int64_t version = 0;
};

struct CloudArchiveGetKeysResult {
  std::vector<ArchiveKeyInfo> KeyVersion;
};

// The key-value store: store.json in the persistent folder, one JSON object of texts.
#pragma once

#include <string>

namespace engine {

struct Store {
  // Reads the store, dropping what was not flushed. When the newest file is damaged it is kept aside and the
  // generation before it is used.
  static void Load();
  // Whether Load() found a store of which no generation could be read.
  static bool WasLost();

  static bool Has(const std::string& key);
  static std::string Get(const std::string& key, const std::string& fallback = "");
  static void Set(const std::string& key, std::string value);
  static void Delete(const std::string& key);

  // Writes the changes, if any. False when that failed; they stay pending.
  static bool Flush();
};

}  // namespace engine

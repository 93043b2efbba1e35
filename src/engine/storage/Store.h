// The key-value store: store.json in the persistent folder, one JSON object of texts.
#pragma once

#include <optional>
#include <string>

namespace engine {

struct Store {
  enum class Generation { Newest, Previous };

  // Reads the store, dropping what was not flushed. When the newest file is damaged or missing, a damaged one
  // is kept aside and the generation before it is used.
  static void Load();
  // Whether Load() found a store of which no generation could be read.
  static bool WasLost();
  // Whether Load() found no newest file at all, as opposed to one that it could not read.
  static bool NewestWasMissing();
  // Whether the entries are the newest generation's, rather than the one's before it.
  static bool ReadNewest();
  // What a generation on disk held under a key when Load() ran, as far as its file could be read: a damaged
  // file still gives the members that come before the damage.
  static std::optional<std::string> Found(Generation generation, const std::string& key);

  // With this set, a write replaces the generation before the newest only with entries for which Vouch() has
  // answered since Load(): a store that reads may yet hold something that its owner cannot use, and the
  // generation before it may be the one good copy.
  static inline bool WaitsForVouch = false;
  static void Vouch();

  static bool Has(const std::string& key);
  static std::string Get(const std::string& key, const std::string& fallback = "");
  static void Set(const std::string& key, std::string value);
  static void Delete(const std::string& key);

  // Writes the changes, if any, and waits for them and for every write handed over before. False when that
  // failed; they stay pending.
  static bool Flush();
  // Hands the changes, if any, to the storage's own thread to be written in turn, and returns at once. A
  // failure is told on the main thread once known, and leaves them pending.
  static void FlushInTurn();
};

}  // namespace engine

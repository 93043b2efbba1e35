// The save's format. It grows by versions: each adds its members and knows what to do with a save that is
// older than they are, so every old save loads. To save something new, add a version in SaveSchema.cpp.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Action.h"
#include "engine/base/Json.h"

// A save that has been read and checked, but has not touched the player's state yet: the stores that will.
class StagedLoad {
 public:
  // A load that mends refuses no member, but brings each within its rule and notes it.
  explicit StagedLoad(bool mends = false) : mends(mends) {}

  void Stage(Action store) { stores.push_back(std::move(store)); }
  void Commit() const {
    for (const Action& store : stores) store();
  }

  size_t Members() const { return stores.size(); }
  bool Mends() const { return mends; }
  void NoteMended(std::string member) { mended.push_back(std::move(member)); }
  // What was mended, and why: "member: complaint".
  const std::vector<std::string>& Mended() const { return mended; }

 private:
  std::vector<Action> stores;
  bool mends;
  std::vector<std::string> mended;
};

class ISaveLoadByVersion {
 public:
  virtual ~ISaveLoadByVersion() = default;

  virtual void Save(Json& wholeSaveData) const = 0;
  // Throws, naming the member, when one is missing or malformed or would lead outside the tables.
  virtual void Load(const Json& wholeLoadData, StagedLoad& load) const = 0;
};

// Oldest first, which is the order of both saving and loading.
const std::vector<const ISaveLoadByVersion*>& saveLoadByVersions();

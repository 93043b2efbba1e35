// The save's format. It grows by versions: each adds its members and knows what to do with a save that is
// older than they are, so every old save loads. To save something new, add a version in SaveSchema.cpp.
#pragma once

#include <vector>

#include "engine/base/Action.h"
#include "engine/base/Json.h"

// A save that has been read and checked, but has not touched the player's state yet: the stores that will.
class StagedLoad {
 public:
  void Stage(Action store) { stores.push_back(std::move(store)); }
  void Commit() const {
    for (const Action& store : stores) store();
  }

 private:
  std::vector<Action> stores;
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

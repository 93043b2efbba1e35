// A channel for each beast, on which its arrival at the next map can be announced.
#pragma once

#include <unordered_map>

#include "data/Broadcaster.h"
#include "engine/scene/Ref.h"

class Beast;

class BeastArriveNextMap {
 public:
  // Only a beast's first listener is taken.
  void Subscribe(Ref<Beast> beast, Action listener) {
    const auto [entry, isNew] = channels.try_emplace(beast);
    if (isNew) entry->second.Broadcaster().Subscribe(std::move(listener));
  }
  void UnregisterBeast(Ref<Beast> beast) { channels.erase(beast); }

  // Null for a beast without a channel.
  const Broadcaster<>::MIC* operator[](Ref<Beast> beast) const {
    const auto entry = channels.find(beast);
    return entry == channels.end() ? nullptr : &entry->second;
  }
  void ArriveNextMap(Ref<Beast> beast) const {
    if (const auto* channel = (*this)[beast]) channel->Say();
  }

 private:
  std::unordered_map<Ref<Beast>, Broadcaster<>::MIC> channels;
};

// The live components of one kind, in the order they came. They may come and go during a walk.
#pragma once

#include <vector>

namespace engine {

// A member's place in one roster. A clone starts outside.
struct RosterSlot {
  RosterSlot() = default;
  RosterSlot(const RosterSlot&) {}
  RosterSlot& operator=(const RosterSlot&) = delete;

  int index = -1;
};

template <class T>
class Roster {
 public:
  void Add(T* member, RosterSlot& slot) {
    if (slot.index >= 0) return;
    if (gaps > 16 && gaps * 2 > entries.size()) closeGaps();
    slot.index = static_cast<int>(entries.size());
    entries.push_back({member, &slot});
  }

  void Remove(RosterSlot& slot) {
    if (slot.index < 0) return;
    entries[slot.index] = {};
    slot.index = -1;
    ++gaps;
  }

  // Members added meanwhile wait for the next walk.
  template <class Visit>
  void ForEach(Visit&& visit) {
    closeGaps();
    Walk walk(walks);
    for (size_t i = 0, count = entries.size(); i < count; ++i) {
      if (T* member = entries[i].member) visit(*member);
    }
  }

  int Count() const { return static_cast<int>(entries.size() - gaps); }

 private:
  struct Entry {
    T* member = nullptr;
    RosterSlot* slot = nullptr;
  };

  struct Walk {
    explicit Walk(int& counter) : counter(++counter) {}
    ~Walk() { --counter; }
    int& counter;
  };

  void closeGaps() {
    if (gaps == 0 || walks > 0) return;
    std::erase_if(entries, [](const Entry& entry) { return !entry.member; });
    for (size_t i = 0; i < entries.size(); ++i) entries[i].slot->index = static_cast<int>(i);
    gaps = 0;
  }

  std::vector<Entry> entries;
  size_t gaps = 0;
  int walks = 0;
};

}  // namespace engine

// Bands of a picture's rows, made on one thread and taken on another, in the order that they were put.
#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <new>
#include <optional>
#include <vector>

namespace engine {

// Memory mapped apart and given back to the system as soon as it is freed, whichever thread frees it: the
// heap of another thread than the main one would keep what is freed at its top. Null when there is none.
void* MapApart(size_t bytes);
void UnmapApart(void* memory);

template <class T>
struct MappedApart {
  using value_type = T;
  MappedApart() = default;
  template <class U>
  MappedApart(const MappedApart<U>&) {}
  T* allocate(size_t count) {
    if (void* memory = MapApart(count * sizeof(T))) return static_cast<T*>(memory);
    throw std::bad_alloc();
  }
  void deallocate(T* memory, size_t) { UnmapApart(memory); }
  template <class U>
  bool operator==(const MappedApart<U>&) const {
    return true;
  }
};

using Rows = std::vector<uint8_t, MappedApart<uint8_t>>;

class BandQueue {
 public:
  struct Band {
    uint64_t picture = 0;  // whose band it is, as the maker names it
    int level = 0;
    int y = 0, rows = 0;
    Rows rgba;
    bool isLast = false;    // the picture is whole once it is in
    bool isFailed = false;  // the picture could not be made: no more of it comes
  };

  // At most `capacity` bands wait: the maker waits while they are that many.
  explicit BandQueue(size_t capacity) : capacity(capacity) {}

  // Waits for room. False, the band dropped, when its picture was given up, or the queue closed, before or
  // while it waited: the maker need make no more of it.
  bool Put(Band band) {
    std::unique_lock lock(mutex);
    room.wait(lock, [&] { return closed || isGivenUp(band.picture) || bands.size() < capacity; });
    if (closed || isGivenUp(band.picture)) return false;
    bands.push_back(std::move(band));
    ready.notify_all();
    return true;
  }

  // The first band waiting, if any.
  std::optional<Band> Take() {
    std::lock_guard lock(mutex);
    return takeFirst();
  }

  // The first band, waiting for one to come; nothing once the queue is closed.
  std::optional<Band> WaitAndTake() {
    std::unique_lock lock(mutex);
    ready.wait(lock, [&] { return closed || !bands.empty(); });
    return takeFirst();
  }

  // The first band, waiting for one to come until then; nothing when none came, or when the first is not one
  // that may be taken now.
  template <class Clock, class Duration, class MayTake>
  std::optional<Band> TakeUntil(std::chrono::time_point<Clock, Duration> until, const MayTake& mayTake) {
    std::unique_lock lock(mutex);
    ready.wait_until(lock, until, [&] { return closed || !bands.empty(); });
    if (bands.empty() || !mayTake(bands.front())) return std::nullopt;
    return takeFirst();
  }

  // Drops the picture's bands that wait and any that are still to come: a maker waiting with one goes on.
  void GiveUp(uint64_t picture) {
    std::lock_guard lock(mutex);
    givenUp.push_back(picture);
    std::erase_if(bands, [&](const Band& band) { return band.picture == picture; });
    room.notify_all();
  }

  // A band's rows once they are taken, for the maker to fill again rather than map anew.
  void GiveBack(Rows rows) {
    std::lock_guard lock(mutex);
    rows.clear();
    if (spares.size() < capacity) spares.push_back(std::move(rows));
  }

  // One given back that holds at least that many bytes and not twice as many; otherwise an empty one.
  Rows Spare(size_t bytes) {
    std::lock_guard lock(mutex);
    const auto fits = std::ranges::find_if(spares, [bytes](const Rows& rows) {
      return rows.capacity() >= bytes && rows.capacity() < 2 * bytes;
    });
    if (fits == spares.end()) return {};
    Rows rows = std::move(*fits);
    spares.erase(fits);
    return rows;
  }

  // Once the maker has nothing to make.
  void DropSpares() {
    std::lock_guard lock(mutex);
    spares.clear();
  }

  // Whether the picture was given up: its maker may ask before it starts.
  bool IsGivenUp(uint64_t picture) {
    std::lock_guard lock(mutex);
    return isGivenUp(picture);
  }

  // Wakes the maker and whoever waits for a band; nothing is put or taken from now on.
  void Close() {
    std::lock_guard lock(mutex);
    closed = true;
    bands.clear();
    room.notify_all();
    ready.notify_all();
  }

 private:
  bool isGivenUp(uint64_t picture) const { return std::ranges::find(givenUp, picture) != givenUp.end(); }

  std::optional<Band> takeFirst() {
    if (bands.empty()) return std::nullopt;
    Band band = std::move(bands.front());
    bands.pop_front();
    room.notify_all();
    return band;
  }

  const size_t capacity;
  std::mutex mutex;
  std::condition_variable room, ready;
  std::deque<Band> bands;
  std::vector<Rows> spares;
  std::vector<uint64_t> givenUp;
  bool closed = false;
};

}  // namespace engine

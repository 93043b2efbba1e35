// One owned beast. The lobby, a lane slot and the battle all hold the same record, never a copy.
#pragma once

#include <cstdint>
#include <memory>

enum class eBeastRole : int;

// A species' id is a multiple of ten, and its mutant's is the next.
constexpr int SpeciesOf(int beastID) { return beastID / 10 * 10; }
constexpr int MutantOf(int beastID) { return SpeciesOf(beastID) + 1; }
constexpr bool IsMutant(int beastID) { return beastID == MutantOf(beastID); }

class BeastData {
 public:
  uint64_t Serial;
  int ID;
  // A locked beast is not merged.
  bool IsLock;
  // Its cell in the lobby.
  int GridX = 0, GridY = 0;

  BeastData(int id, uint64_t serial, bool isLock, float stamina)
      : Serial(serial), ID(id), IsLock(isLock), stamina(stamina) {}
  BeastData(const BeastData&) = delete;
  BeastData& operator=(const BeastData&) = delete;

  float Stamina() const { return stamina; }
  // Refreshes the lane slots' gauges when this beast is in one.
  void SetStamina(float value);

  // Whether this very record sits in a lane slot.
  bool IsBattleMember() const;
  eBeastRole Role() const;

  void SetGrid(int x, int y) {
    GridX = x;
    GridY = y;
  }

 private:
  float stamina;
};

using BeastDataPtr = std::shared_ptr<BeastData>;

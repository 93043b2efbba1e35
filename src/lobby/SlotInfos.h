// What the lobby tells the battle when the player fills, empties or exchanges lane slots 0 to 4.
#pragma once

#include "data/BeastData.h"

struct SlotEntryInfo {
  int SlotID = 0;
  BeastDataPtr EntryBeastData;
};

// Said while the slot still holds its record.
struct SlotEjectInfo {
  int SlotID = 0;
};

struct SlotSwapInfo {
  int SlotID_A = 0, SlotID_B = 0;
};

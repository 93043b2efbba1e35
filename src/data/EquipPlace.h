// The codes of EquipData::Place. An item's code is its whole location, and is saved with it.
#pragma once

namespace equip_place {

inline constexpr int kNone = 0;
inline constexpr int kFirstInventory = 1;
inline constexpr int kFirstSet = 101, kLastSet = 110;
// While the question about throwing it away is open.
inline constexpr int kTrash = 444;
// The cooker's result until it is picked out. It has no slot.
inline constexpr int kCooked = 800;
inline constexpr int kPlateA = 801, kPlateB = 802;
// The one find that met a full inventory.
inline constexpr int kEmergency = 999;

// Two more codes are reserved than there are slots.
constexpr bool IsSet(int place) { return place >= kFirstSet && place <= kLastSet + 2; }

}  // namespace equip_place

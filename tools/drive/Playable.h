// Whether the game can still be played, whatever has been done to it.
#pragma once

namespace drive {

class Driver;
class Monkey;

// Finds the way back to the lobby as a player would, and then summons, merges, fights, and saves. Throws,
// saying what no longer works. It makes the room and gives the beasts that it needs for this.
void CheckPlayable(Driver& driver, Monkey& monkey);

}  // namespace drive

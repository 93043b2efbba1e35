// What --help says after the options, and so what the manual page says: the keys, and where the game keeps
// what it writes. An entry's words begin in the options' column; a longer entry goes on in that column.
#pragma once

namespace desktop {

inline constexpr char kHelpFooter[] = R"(Keys:
  Click the creator           Summons a beast
  Drag a beast                Onto its twin to merge them, or into a lane to fight
  Hold still                  On a beast to lock it, on a lane or a piece of gear for its details, on the
                              price of a beast's level, a battle upgrade, a quest's Collect or the market's
                              meat for gold to keep buying
  Wheel                       Scrolls a list
  Escape                      Closes a window, goes back, or asks to leave

Files:
  ~/.local/share/tumbrelix    The saves and settings, kept by the game itself at every stage and when it
                              closes: in $XDG_DATA_HOME/tumbrelix when XDG_DATA_HOME is an absolute path,
                              and in the folder of --data-dir when it is given. What the game makes there
                              is for the player alone. A damaged save is kept, never overwritten.)";

}  // namespace desktop

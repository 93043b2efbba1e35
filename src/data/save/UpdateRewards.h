// Some builds lowered prices or raised rewards. A save from before such a build is paid the difference, once.
#pragma once

namespace save {

// The last step of loading a save: pays what its version has missed, offers the gifts of past events, and
// saves. The load ends when the popups have been answered.
void DataModifyByUpdate();

}  // namespace save

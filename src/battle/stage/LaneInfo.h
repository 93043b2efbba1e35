// One of the five lanes that beasts march in. Lane 0 is the lowest on the screen.
#pragma once

#include "engine/base/Math.h"

struct LaneInfo {
  int LaneNumber = 0;
  Vec3 LanePos{0};
};

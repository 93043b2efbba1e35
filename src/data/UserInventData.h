// How far the player has taken one invention.
#pragma once

#include "data/eInvent.h"
#include "engine/text/DateTime.h"

// Stands for "never" among the player's times: a day before anybody played.
inline DateTime LongAgo() { return DateTime::Of(2018, 6, 25); }

struct UserInventData {
  explicit UserInventData(eInvent type) : Type(type) {}

  eInvent Type;
  int Level = 0;
  DateTime LastLevelUpTime = LongAgo();
};

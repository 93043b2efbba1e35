// The application as the game data sees it: the pause.
#pragma once

#include "data/FloorsAbove.h"

class AppScreenSide : public ScreenSide {
 public:
  void RequestResumeGame() override;
};

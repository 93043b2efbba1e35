// What the time attack tells the player. `min` and `max` are the first and last stage of the run.
#pragma once

#include <cstdint>

#include "engine/base/Action.h"

struct UIStageSelectorPopup {
  static void ShowPopupRecordHelp(int64_t min, int64_t max);
  static void ShowPopupStageMove(Action moveStage, int64_t min, int64_t max);

  static void ShowSplashOnStartRecord(int64_t min, int64_t max);
  static void ShowSplashOnBreakRecord();
  static void ShowSplashOnFinishRecord(int64_t min, int64_t max, double minutes);
};

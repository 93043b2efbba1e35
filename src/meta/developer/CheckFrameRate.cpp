/*
 * Adds up the rate of each frame and prints the mean at the end of each interval.
 */
#include "meta/developer/CheckFrameRate.h"

#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"

using engine::Clock;

void CheckFrameRate::OnCreated() {
  if (Initialize()) timeLeft = timeInterval;
}

void CheckFrameRate::OnUpdate() {
  timeLeft -= Clock::Delta();
  // By the real step, which is not 0 while the game stands still.
  accum += 1 / Clock::RealDelta();
  ++frames;
  if (timeLeft > 0) return;

  // A mean of rates, not frames over time: steps of 0.01 and 0.04 s give (100 + 25) / 2 = 62.50,
  // not 40.
  fpsString = engine::FormatNumber(accum / frames, "f2");
  if (printPlace) printPlace(fpsString);
  accum = 0;
  frames = 0;
  timeLeft = timeInterval;
}

bool CP_CheckFrameRate::Initialize() {
  if (FPSOnConsole) {
    printPlace = PrintFPSOnConsole;
  } else {
    printPlace = [this](const std::string& reading) { PrintFPSOnScreen(reading); };
    label = Host()->Get<engine::Text>();
    label->SetText("FPS Checker");
  }
  return true;
}

void CP_CheckFrameRate::PrintFPSOnScreen(const std::string& reading) { label->SetText(reading); }

// The frame, and the life of the process as the game sees it.
#pragma once

namespace engine {

struct Application {
  // One frame, all but its drawing.
  static void Step(double realSeconds);

  // Tells the components of active objects when this changes. No frames run in the background.
  static void SetInBackground(bool inBackground);
  static bool IsInBackground();

  // Asks the window loop to end after this frame.
  static void Quit();
  static bool WantsToQuit();

  // Whether the screen saver is held off.
  static inline bool KeepsScreenAwake = false;
};

}  // namespace engine

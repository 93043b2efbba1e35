// The finger and the keys, as they stand in this frame. The mouse is one finger: there is no hover.
#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Math.h"

namespace engine {

// Escape is also the back key.
ENUM(KeyCode, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Alpha0, Alpha1,
     Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10,
     F11, F12, Escape, Space, Return, Tab, Backspace, Delete, Minus, Equals, LeftBracket, RightBracket, Comma,
     Period, UpArrow, DownArrow, LeftArrow, RightArrow, LeftControl, RightControl, LeftShift, RightShift,
     LeftAlt, RightAlt);

struct Input {
  // The first finger came down in this frame, is down, or lifted in this frame.
  static bool TouchBegan();
  static bool TouchHeld();
  static bool TouchEnded();
  // It ended because the window lost it, which is no click.
  static bool TouchCancelled();
  // On the logical screen; after a release, where the finger last was.
  static Vec2 TouchPosition();
  // 1 is an ordinary touch, and all that a mouse reports.
  static float TouchPressure();
  static inline float MaxTouchPressure = 1;
  // A finger still counts in the frame in which it lifts.
  static int TouchCount();
  // A finger is down, or a press has been fed that is yet to be taken: what a window that opens by itself
  // waits out. Unlike TouchHeld it is false in the frame in which the finger lifts.
  static bool FingerDown();
  // Real seconds since a finger was last down; 0 while one is.
  static double SinceFingerLifted();
  // While this is off, fingers after the first are ignored. Widgets and colliders only ever follow the first.
  static inline bool MultiTouch = true;

  // Notches turned in this frame, positive away from the player, and where the mouse was.
  static float Wheel();
  static Vec2 WheelPosition();

  static bool KeyPressed(KeyCode key);
  static bool KeyHeld(KeyCode key);
  static bool KeyReleased(KeyCode key);
  // By the enumerator's name, or by a bare digit.
  static std::optional<KeyCode> KeyNamed(std::string_view name);

  // What a window or a script feeds in. It takes effect in the next frame; a press and its release never
  // share a frame, so the quickest tap is still seen.
  struct Feed {
    static void Press(Vec2 screen, int finger = 0, float pressure = 1);
    static void Move(Vec2 screen, int finger = 0, float pressure = 1);
    static void Release(int finger = 0);
    static void Wheel(Vec2 screen, float notches);
    static void Key(KeyCode key, bool isDown);
    // Lets go of every finger and key, as when the window loses focus.
    static void Cancel();
  };

  // Takes in what was fed and hands the finger to the colliders.
  static void BeginFrame();
};

}  // namespace engine

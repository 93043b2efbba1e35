// Draws what the live cameras see.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

struct Picture {
  // From the top left.
  Color At(int x, int y) const;

  int Width = 0, Height = 0;
  std::vector<uint8_t> Rgba;
};

struct DrawCounts {
  int drawCalls = 0, quads = 0;
  // Copied from the pictures that views keep of what stays the same, rather than drawn.
  int quadsKept = 0;
  // About the pixels shaded: those of the quads' boxes and of the pictures copied.
  double pixels = 0;
  // Of one call of quads to the next: changes of program, of texture and of clip.
  int programSwitches = 0, textureSwitches = 0, clipSwitches = 0;
};

// A sprite that covers the whole surface, its middle behind the screen, tinted. It changes little, so the
// bars' views soon keep pictures of it. Without one, or with a name that has no sprite, the bars are black.
struct Surround {
  std::string sprite;
  Color tint = kWhite;
};

struct Screen {
  // Draws this frame without a window. Throws when there is no GL.
  static Picture Capture(int width = 540, int height = 960);
  // The same, written as a PNG. Throws when the file fails.
  static void SaveScreenshot(const std::filesystem::path& file, int width = 540, int height = 960);
  // Of the frame drawn last.
  static DrawCounts Counts();

  // Unpacks the pages of these sprites and figures on another thread, for what a window is about to show
  // first. Throws when one of them does not exist.
  static void Prefetch(std::span<const std::string_view> names);
  // Waits until then, handing over meanwhile what has been unpacked of those pages.
  static void WaitUntil(std::chrono::steady_clock::time_point until);

  // What fills the bars beside or above the screen on a surface of another shape.
  static inline Surround Bars;

  // For the window: where the screen lies on a surface of that size, and the drawing itself.
  static Box Letterbox(Vec2 surfaceSize);
  static void Draw(glm::ivec2 surfaceSize);
  // Once the frame drawn is shown.
  static void Shown();
  // Off, every quad is shaded with the whole material, as an engine that knows nothing of what it draws
  // would: for a yardstick. On by default.
  static void ShadeByNeed(bool isOn);
  // For a window that has drawn nothing for a while, as when minimised: frees the pages, the pictures, the
  // glyphs and the GL context itself, which drawing makes again when it is next needed. What is drawn next
  // looks the same.
  static void Rest();
};

}  // namespace engine

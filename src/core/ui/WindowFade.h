// Fades of every image and text that a window shows, in real time. Start them through UIService.
#pragma once

#include <memory>
#include <vector>

#include "engine/Engine.h"

namespace engine {
class Graphic;
}

// The colours that a window had when its fade began. Its graphics hear "StartOpenUI" and "FinishOpenUI", or
// "StartCloseUI" and "FinishCloseUI".
class WindowFade {
 public:
  // Gives every graphic its own colour again.
  void RestoreColors() const;

 protected:
  WindowFade(Ref<Object> window, float speed);

  void announce(std::string_view message) const;
  void makeTransparent() const;
  // One frame's step. True when every image has all but arrived; texts are not waited for.
  bool approach(bool opaque) const;

  Ref<Object> window;

 private:
  struct Entry {
    Ref<engine::Graphic> graphic;
    Color color;
    bool isImage;
  };

  float speed;
  std::vector<Entry> entries;
};

class FadeInWindow : public WindowFade {
 public:
  explicit FadeInWindow(Ref<Object> window, float speed = 8);

  engine::Routine UIPlayFadeIn();
  void ApplyFinalColor() const;
};

// Leaves the window hidden and opaque, ready for its next fade-in.
class FadeOutWindow : public WindowFade {
 public:
  explicit FadeOutWindow(Ref<Object> window, float speed = 16) : WindowFade(window, speed) {}

  engine::Routine UIPlayFadeOut();
};

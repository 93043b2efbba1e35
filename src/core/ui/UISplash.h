// Toasts. A new one appears at the base spot and pushes the older ones up.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/ObjectPool.h"
#include "core/ui/UIService.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

class UISplashElement : public engine::Component {
 public:
  Ref<engine::RectTransform> SelfRect;
  Ref<engine::Text> Text;
  Ref<engine::Image> Icon;

  // The height of one push-up.
  static constexpr float moveUnit = 41;

  float BaseHeight = 0;

  // A hidden toast rises once it is shown.
  void PushUp();
  // Still on its way up to where the newer ones pushed it.
  bool IsRising() const { return isPushing; }

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  engine::Routine rise();

  float targetHeight = 0;
  int pushUpRequestCount = 0;
  bool isPushing = false;
};

class UISplash : public engine::Component {
 public:
  // The template, which also serves as the first toast.
  Ref<UISplashElement> RefSplashObj;

  void Initialize();
  bool IsActive() const { return !activeList.empty() || !waiting.empty(); }
  // Shows nothing while the same text is on screen or waiting. A toast waits while the base spot is not yet
  // clear, or while the screen above the window on top has no room for one more; so no two ever overlap.
  void ShowSplash(const std::string& spText, const engine::Sprite* icon = nullptr);

  // The stack rises above the window on top, so as to leave its content in sight. Over a page it stands on
  // the lanes' strip, clear of the page's tabs and headers, which has room for two.
  void OnLateUpdate() override;

 private:
  static constexpr size_t activeLimit = 15;

  struct Showing {
    Ref<UISplashElement> toast;
    FadeHandle fade;
    engine::RoutineHandle hold;
  };
  struct Waiting {
    std::string text;
    const engine::Sprite* icon;
  };

  void showWaiting();
  void show(const Waiting& next);
  void placeStack();
  Ref<UISplashElement> GetSplashObj();
  void PushSplash(Ref<UISplashElement> target);
  engine::Routine hold(Ref<UISplashElement> toast, FadeHandle fade, float seconds);

  std::optional<float> topOfWindow() const;
  // The lanes' strip over a page, lower and upper edge, while it is on the screen.
  std::optional<std::pair<float, float>> terraceOverPage() const;
  // The creator standing in the pen, lower and upper edge.
  std::optional<std::pair<float, float>> creatorOnPen() const;
  // The lowest that a toast's lower edge may reach over the pen.
  float floorOfPen() const;
  // A height on another canvas, at the middle of that box, in the stack's parent.
  std::optional<float> inOwnParent(Ref<engine::RectTransform> frame, float worldY) const;

  Vec3 basePos{0};
  // The stack's own place, from which it rises.
  Vec3 restPos{0};
  // The highest that a toast's upper edge may reach, in the stack's parent; none but the screen's.
  std::optional<float> ceiling;
  // Oldest first.
  std::vector<Showing> activeList;
  std::deque<Waiting> waiting;
  ObjectPool<Ref<UISplashElement>> splashPool;
};

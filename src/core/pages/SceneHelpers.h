// Small components for laying scenes out.
#pragma once

#include "engine/scene/Object.h"

namespace engine {
class Camera;
class CanvasScaler;
class RectTransform;
}  // namespace engine

// Holds the parts of a camera that blanks the screen above and below the game.
class BlankCamera : public engine::Component {
 public:
  Ref<engine::Camera> Camera;
  Ref<engine::RectTransform> CanvasRect;
  Ref<engine::CanvasScaler> UIScaler;
  Ref<engine::RectTransform> TopBlank, BottomBlank;
};

// Removes a guide, with all below it, as soon as the game runs.
class OnAppStartDestroyObject : public engine::Component {
 public:
  void OnStart() override { engine::Destroy(Host()); }
};

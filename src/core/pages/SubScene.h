// The root of the battle's or the lobby's part of the world scene.
#pragma once

#include "engine/Engine.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

class SetUIBoundsForNotch;

class SubScene : public engine::Component {
 public:
  Ref<engine::Canvas> Canvas;
  Ref<engine::RectTransform> CanvasRect;
  // A guide for laying the scene out, if it has one. It is destroyed when the world initialises.
  Ref<Object> NoUseAreaGuideObj;
  Ref<SetUIBoundsForNotch> UIBounds;

  void SetUIRatio();
};

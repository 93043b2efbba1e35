// A 360 x 640 canvas before a camera, and a finger that speaks in its units, from its middle.
#pragma once

#include "content/kit/Kit.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"

class UiTest : public EngineTest {
 protected:
  UiTest() {
    camera = Object::Create("Camera", nullptr, {0, 32, -10})->Add<engine::Camera>();
    camera->OrthographicSize = 32;
    canvas = kit::Canvas(Object::Create("Scene"), "Canvas", {.camera = camera});
  }

  static Vec2 ToScreen(Vec2 point) { return engine::kScreenSize * (0.5f + point / kit::kScreen); }

  static void Press(Vec2 point) {
    engine::Input::Feed::Press(ToScreen(point));
    RunFrames(1);
  }
  static void Move(Vec2 point) {
    engine::Input::Feed::Move(ToScreen(point));
    RunFrames(1);
  }
  static void Release() {
    engine::Input::Feed::Release();
    RunFrames(1);
  }
  static void Tap(Vec2 point) {
    Press(point);
    Release();
  }

  // Where a piece lies on the canvas: left, bottom, right, top, to a tenth of a unit.
  std::array<float, 4> EdgesOf(kit::Node piece) const {
    engine::Box world = kit::RectOf(piece)->WorldBox();
    auto onCanvas = [&](Vec2 point) {
      return glm::round(canvas->Host()->World().Undo({point, 0}) * 10.f) / 10.f;
    };
    return {onCanvas(world.min).x, onCanvas(world.min).y, onCanvas(world.max).x, onCanvas(world.max).y};
  }

  Ref<engine::Camera> camera;
  Ref<engine::Canvas> canvas;
};

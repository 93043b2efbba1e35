// Components to drop on an object while looking into something. No scene of the game has them.
#pragma once

#include "engine/render/Renderer.h"

// Moves its rectangle's left anchor by two widths of the parent.
class TestAnchor : public engine::Component {
 public:
  void OnStart() override;
};

// Marks each of the battle's skill-try spots with a line. Put it on the battle's layer.
class TEMP_KeyboardInput : public engine::Renderer {
 public:
  TEMP_KeyboardInput() { Layer = engine::SortingLayer::Overlay; }

  void Draw(engine::Painter& painter) override;
};

// A place for a breakpoint at which its object's image is at hand.
class UIDebugGetImageOrigin : public engine::Component {
 public:
  void OnStart() override;
};

// What cameras draw. The order is: sorting layer, sorting order, far before near, then age.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;
class Painter;

// Back to front. Add the layers that the game names.
enum class SortingLayer { Background, Ground, Default, Effect, Foreground, UI, Overlay };

struct Material {
  Color Tint;
  // Light added to every covered texel; its alpha is ignored.
  Color AddedLight = kBlack;
  // 0 is grey.
  float Chroma = 1;
  float Brightness = 1;
  bool Additive = false;
};

class Renderer : public Component {
 public:
  SortingLayer Layer = SortingLayer::Default;
  int Order = 0;
  engine::Material Material;
  // Cut off by the masks above it, as a canvas's graphics are. See RectMask::Include.
  bool Masked = false;

  // By default, whatever the camera sees.
  virtual bool IsDrawnBy(const Camera& camera) const;
  virtual void Draw(Painter& painter) = 0;

  static Roster<Renderer>& Live();

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  RosterSlot slot;
};

// Everything below it is sorted among itself and then drawn together, in the group's place.
class SortingGroup : public Component {
 public:
  SortingLayer Layer = SortingLayer::Default;
  int Order = 0;

  static Roster<SortingGroup>& Live();

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  RosterSlot slot;
};

class SpriteRenderer : public Renderer {
 public:
  const engine::Sprite* Sprite = nullptr;
  engine::Color Color;
  bool FlipX = false, FlipY = false;

  Box WorldBounds() const;
  void Draw(Painter& painter) override;
};

// Plain triangles in the material's tint.
class MeshRenderer : public Renderer {
 public:
  std::vector<Vec3> Vertices;
  std::vector<int> Triangles;

  void Draw(Painter& painter) override;
};

// A text in the world, aligned about its object's origin. The style's size is in local units.
class TextMesh : public Renderer {
 public:
  std::string Text;
  TextStyle Style;

  void Draw(Painter& painter) override;
};

}  // namespace engine

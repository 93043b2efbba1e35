// Draws the graphics below it, parents before children and in sibling order, as one item among the sprites.
// It leaves out the trees of other canvases.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Graphic;

// Sprites and particles on this object layer are drawn among the overlay canvases.
inline constexpr int kOverlayLayer = 31;

class Canvas : public Renderer {
 public:
  enum class Mode {
    // Over all cameras. Its world positions are screen positions.
    Overlay,
    // Fills the view of one camera and moves with it; an overlay until it has a camera.
    Camera,
    // Stays where it is put, for every camera that sees its object.
    World,
    // A part of the canvas above it, with a sorting layer and order of its own and outside its masks.
    Nested,
  };

  explicit Canvas(Mode mode = Mode::Camera);

  Ref<RectTransform> Rect() const { return rect; }
  Ref<Camera> WorldCamera() const { return camera; }
  void SetWorldCamera(Ref<Camera> newCamera);
  // How far in front of its camera it stands. The camera's near and far planes can hide it.
  void SetPlaneDistance(float distance);

  // The camera through which it is seen, if any.
  Ref<Camera> Viewer() const;

  // Visits each graphic that it shows, back to front, with the part of the world that masks leave to it.
  void ForEachGraphic(const std::function<void(Graphic&, const Box& clip)>& visit) const;

  // The live canvases that some camera shows, back to front.
  static std::vector<Ref<Canvas>> AllShown();
  // Takes the size and place that its camera and scaler ask for. Every frame does this.
  void Fit();
  static void FitAll();

  bool IsDrawnBy(const Camera& viewer) const override;
  void Draw(Painter& painter) override;

  void OnAttached() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  Mode mode;
  Ref<RectTransform> rect;
  Ref<Camera> camera;
  float planeDistance = 20;
  RosterSlot canvasSlot;
};

// Gives the canvas beside it units of its own, in place of screen pixels.
class CanvasScaler : public Component {
 public:
  explicit CanvasScaler(Vec2 referenceSize = {360, 640}) : referenceSize(referenceSize) {}

  // 0 keeps the reference width and 1 the reference height.
  void SetMatch(float widthOrHeight);

  // Screen pixels to a canvas unit, in a view of that many pixels.
  float ScaleFor(Vec2 pixels) const;

  void OnAttached() override;

 private:
  void refit();

  Vec2 referenceSize;
  float match = 0;
};

// While enabled, lets the canvas beside it take touches, and the canvases inside that have no switch of their
// own.
class Raycaster : public Component {};

// Cuts off what is drawn and touched below it at the edges of its rectangle.
class RectMask : public Widget {
 public:
  // Sprites and particles ignore masks, unless this has been called on an object at or above them.
  static void Include(const Object& model);
  // The part of the world that the masks at and above an object leave to it, if any.
  static std::optional<Box> ClipOf(const Object& object);

  // What is left of `clip` inside this one.
  Box Cut(const Box& clip) const;
};

}  // namespace engine

/*
 * Fits canvases to their cameras, ranks them and draws the graphics below them. Enabled canvases
 * stand in one shared roster, which FitAll and AllShown go through. Drawing and ForEachGraphic
 * share one recursive walk, which hands tint, greyness, squash and clip down from parent to child,
 * so both find the same graphics in the same order. Masks shrink the clip on the way, and a scaler
 * beside a canvas sets the size of its units.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <tuple>
#include <typeinfo>
#include <unordered_map>

#include "engine/render/Painter.h"
#include "engine/scene/Object.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

constexpr Box kEverywhere{Vec2(-1e30f), Vec2(1e30f)};

bool IsNowhere(const Box& clip) { return glm::any(glm::greaterThan(clip.min, clip.max)); }

// Never freed, so canvases destroyed while the program exits can still take themselves out.
Roster<Canvas>& liveCanvases() {
  static auto* roster = new Roster<Canvas>;
  return *roster;
}

// Overlays have a camera after all, so that drawing and picking know only one way. Its world is the screen.
Ref<Camera> overlayCamera() {
  static Ref<Camera> camera;
  if (!camera) {
    camera = Object::Create("OverlayCamera", nullptr, {kScreenSize / 2.f, -500})->Add<Camera>();
    // Half the screen's height, seen from its centre, makes one world unit one screen unit.
    camera->OrthographicSize = kScreenSize.y / 2;
    camera->Depth = 1000;
    camera->LayerMask = 1u << kOverlayLayer;
    camera->Clears = false;
  }
  return camera;
}

// What an object inherits on the way down a canvas.
struct Inherited {
  // The squash of pressed buttons, in the world.
  Affine warp;
  Color tint;
  float chroma = 1;
  Box clip = kEverywhere;
};

// Nothing here sets chroma back to 1, so an interactable control below a greyed one stays grey.
// The squash keeps the centre in place: with scale 0.9 and centre 100, the offset is 10, and a
// point at 110 goes to 99 + 10 = 109.
void applyLook(const Control& control, const Object& object, Inherited& look) {
  if (control.GreysOut && !control.Interactable) look.chroma = 0;
  if (float scale = control.DrawnScale(); scale != 1) {
    Vec2 center = object.World().Apply(control.Rect()->LocalBox().Center());
    look.warp = look.warp * Affine{{scale, 0}, {0, scale}, {center * (1 - scale), 0}};
  }
}

enum class Part { Other, Canvas, Graphic, Control, Mask };

// Remembered by class: every picture and every touch walks the widgets, and a cast that fails is slow.
Part partOf(const Component& component) {
  static auto* known = new std::unordered_map<const std::type_info*, Part>;
  // The casts run only for the first component of a class. Where several succeed, the last one
  // decides.
  const auto [entry, isNew] = known->try_emplace(&typeid(component), Part::Other);
  if (isNew) {
    if (dynamic_cast<const Canvas*>(&component)) entry->second = Part::Canvas;
    if (dynamic_cast<const Graphic*>(&component)) entry->second = Part::Graphic;
    if (dynamic_cast<const Control*>(&component)) entry->second = Part::Control;
    if (dynamic_cast<const RectMask*>(&component)) entry->second = Part::Mask;
  }
  return entry->second;
}

// `look` is a copy, so what a child changes never reaches its siblings. All components are read
// before the graphic is visited, so a mask or control counts whichever side of the graphic it was
// added.
template <class Visit>
void walk(const Object& object, Inherited look, const Canvas& owner, const Visit& visit) {
  Graphic* graphic = nullptr;
  for (const auto& component : object.RawComponents()) {
    const Part part = partOf(*component);
    // Tested before IsLive(), so a disabled canvas still keeps its tree out of this one.
    if (part == Part::Canvas && component.get() != &owner) return;
    if (!component->IsLive()) continue;
    if (part == Part::Graphic) {
      graphic = static_cast<Graphic*>(component.get());
    } else if (part == Part::Control) {
      applyLook(static_cast<Control&>(*component), object, look);
    } else if (part == Part::Mask) {
      look.clip = static_cast<RectMask&>(*component).Cut(look.clip);
    }
  }
  // Clips only shrink on the way down, so nothing below could show either.
  if (IsNowhere(look.clip)) return;
  look.tint = look.tint * object.Tint;
  // A graphic outside the clip is skipped, but its children are still walked, since they may lie
  // outside its rectangle.
  if (graphic && (look.clip == kEverywhere || look.clip.Overlaps(graphic->Rect()->WorldBox()))) {
    visit(*graphic, look);
  }
  for (const Object* child : object.RawChildren()) {
    if (child->ActiveSelf()) walk(*child, look, owner, visit);
  }
}

}  // namespace

Canvas::Canvas(Mode mode) : mode(mode) { Layer = SortingLayer::UI; }

void Canvas::SetWorldCamera(Ref<Camera> newCamera) {
  camera = newCamera;
  Fit();
}

void Canvas::SetPlaneDistance(float distance) {
  planeDistance = distance;
  Fit();
}

// If several cameras draw it, the last in Camera::All() wins, and its depth ranks the canvas in
// AllShown().
Ref<Camera> Canvas::Viewer() const {
  Ref<Camera> viewer;
  for (const auto& each : Camera::All()) {
    if (IsDrawnBy(*each)) viewer = each;
  }
  return viewer;
}

bool Canvas::IsDrawnBy(const Camera& viewer) const {
  if (mode == Mode::Nested) {
    // Starts at the parent, so that the search cannot find this canvas itself. A nested canvas
    // with none above it is drawn by no camera.
    auto outer = Host()->Parent() ? Host()->Parent()->GetInParents<Canvas>() : nullptr;
    return outer && outer->IsDrawnBy(viewer);
  }
  if (mode == Mode::World) return viewer.Sees(*Host());
  if (mode == Mode::Overlay || !camera) return &viewer == &*overlayCamera();
  return &viewer == &*camera && planeDistance >= viewer.Near && planeDistance <= viewer.Far;
}

void Canvas::ForEachGraphic(const std::function<void(Graphic&, const Box&)>& visit) const {
  walk(*Host(), {}, *this, [&](Graphic& graphic, const Inherited& look) { visit(graphic, look.clip); });
}

// Compares camera depth, then layer, order and distance. The z is negated so that the farther
// comes first: z 10 ranks as -10, before z 0. Ties keep the roster's order.
std::vector<Ref<Canvas>> Canvas::AllShown() {
  using Rank = std::tuple<float, SortingLayer, int, float>;
  std::vector<std::pair<Rank, Canvas*>> ranked;
  liveCanvases().ForEach([&](Canvas& canvas) {
    if (const auto viewer = canvas.Viewer()) {
      ranked.emplace_back(Rank(viewer->Depth, canvas.Layer, canvas.Order, -canvas.Host()->Position().z),
                          &canvas);
    }
  });
  std::ranges::stable_sort(ranked, {}, [](const auto& each) { return each.first; });

  std::vector<Ref<Canvas>> shown;
  for (const auto& [rank, canvas] : ranked) shown.push_back(canvas);
  return shown;
}

void Canvas::Fit() {
  if (mode == Mode::World || mode == Mode::Nested) return;
  bool followsCamera = mode == Mode::Camera && camera;
  // Makes the camera exist before Viewer() looks through the cameras for it.
  if (!followsCamera && IsLive()) overlayCamera();

  Vec2 pixels = followsCamera ? camera->ScreenBox().Size() : kScreenSize;
  // An empty view would lead to a division by zero below.
  if (pixels.x <= 0 || pixels.y <= 0) return;
  auto scaler = Host()->Get<CanvasScaler>();
  Vec2 size = scaler ? pixels / scaler->ScaleFor(pixels) : pixels;
  rect->SetSize(size);

  Object& host = *Host();
  Vec3 position =
      followsCamera ? camera->Host()->Position() + Vec3(0, 0, planeDistance) : Vec3(pixels / 2.f, 0);
  // World height of the view over its height in units. An overlay 1280 pixels high with 640 units
  // gets 2; a camera with OrthographicSize 5 gets 10 / 640.
  Vec3 scale((followsCamera ? 2 * camera->OrthographicSize : pixels.y) / size.y);
  // Both were worked out in the world, but the setters take values relative to the parent.
  if (Object* parent = host.RawParent()) {
    position = parent->World().Undo(position);
    scale /= parent->WorldScale();
  }
  // Setting either makes the whole tree work out its placement again.
  if (host.LocalPosition() != position) host.SetLocalPosition(position);
  if (host.LocalScale() != scale) host.SetLocalScale(scale);
}

void Canvas::FitAll() {
  liveCanvases().ForEach([](Canvas& canvas) { canvas.Fit(); });
}

void Canvas::Draw(Painter& painter) {
  // Pending layouts would otherwise leave rectangles with old sizes in this picture.
  Layout::Flush();
  Box clip = kEverywhere;
  // Keeps at most one clip pushed, since each already includes the masks above it. Neighbours with
  // equal clips share one push.
  auto changeClip = [&](const Box& next) {
    if (next == clip) return;
    if (clip != kEverywhere) painter.PopClip();
    if (next != kEverywhere) painter.PushClip(next);
    clip = next;
  };

  // The walk starts at the canvas's own object, so the tint from above must be handed in.
  Object* parent = Host()->RawParent();
  Inherited above{.tint = parent ? parent->WorldTint() : kWhite};
  walk(*Host(), above, *this, [&](Graphic& graphic, const Inherited& look) {
    if (graphic.Color.a * look.tint.a <= 0) return;
    changeClip(look.clip);
    graphic.Draw(painter, {look.warp * graphic.Host()->World(), look.tint, look.chroma});
  });
  // Pops the last clip, so pushes and pops balance.
  changeClip(kEverywhere);
}

void Canvas::OnAttached() {
  rect = Host()->GetOrAdd<RectTransform>();
  Fit();
}

void Canvas::OnEnabled() {
  Renderer::OnEnabled();
  liveCanvases().Add(this, canvasSlot);
  Fit();
}

void Canvas::OnDisabled() {
  Renderer::OnDisabled();
  liveCanvases().Remove(canvasSlot);
}

// Marks the renderers found now; those added later need another call.
void RectMask::Include(const Object& model) {
  for (const auto& renderer : model.GetAllInChildren<Renderer>(Search::All)) renderer->Masked = true;
}

std::optional<Box> RectMask::ClipOf(const Object& object) {
  Box clip = kEverywhere;
  for (const Object* at = &object; at; at = at->RawParent()) {
    if (auto mask = at->Get<RectMask>(); mask && mask->IsLive()) clip = mask->Cut(clip);
  }
  return IsNowhere(clip) ? std::nullopt : std::optional(clip);
}

// Boxes that do not meet give min above max: 0 to 10 cut by 20 to 30 is 20 to 10. Further cuts
// keep it so, and IsNowhere() tests for it.
Box RectMask::Cut(const Box& clip) const {
  const Box own = Rect()->WorldBox();
  return {glm::max(clip.min, own.min), glm::min(clip.max, own.max)};
}

void CanvasScaler::SetMatch(float widthOrHeight) {
  match = widthOrHeight;
  refit();
}

float CanvasScaler::ScaleFor(Vec2 pixels) const {
  Vec2 ratio = pixels / referenceSize;
  // Blends the two ratios by powers. For 720 x 1920 against 360 x 640 they are 2 and 3: match 0
  // gives 2, match 1 gives 3, and 0.5 gives about 2.45.
  return ratio.x * std::pow(ratio.y / ratio.x, match);
}

void CanvasScaler::OnAttached() { refit(); }

void CanvasScaler::refit() {
  // Without a canvas yet there is nothing to do, because the canvas fits itself when attached.
  if (auto canvas = Host()->Get<Canvas>()) canvas->Fit();
}

}  // namespace engine

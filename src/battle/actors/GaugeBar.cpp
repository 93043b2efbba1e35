/*
 * Draws a bar as a four-cornered mesh whose right edge follows the value, and slides bars on the
 * battle layer away from HUD parts. The parts are registered in one list that all keepers share.
 * On late update a keeper puts its bar back home, measures it, and adds up one sideways shift from
 * the view's edges and the obstacles. The first keeper to ask in a frame converts the obstacles to
 * battle coordinates, and the others reuse them.
 */
#include "battle/actors/GaugeBar.h"

#include <algorithm>
#include <limits>

#include "core/App.h"
#include "core/Layout.h"
#include "engine/base/Clock.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using engine::Box;

namespace {

std::vector<Ref<engine::RectTransform>>& Parts() {
  static std::vector<Ref<engine::RectTransform>> parts;
  return parts;
}

// Where the parts are in the battle's world, worked out once a frame.
const std::vector<Box>& Obstacles(const engine::Camera& battle) {
  // Kept for the whole frame, so a part that moves after the first call counts from the next frame
  // on.
  static std::vector<Box> boxes;
  static int64_t frame = -1;
  if (frame == engine::Clock::Frame()) return boxes;
  frame = engine::Clock::Frame();
  boxes.clear();
  // Destroyed parts are dropped here, since KeepClearOf only adds.
  std::erase_if(Parts(), [](const auto& part) { return !part; });
  for (const auto& part : Parts()) {
    if (!part->Host()->ActiveInHierarchy()) continue;
    const auto canvas = part->Host()->GetInParents<engine::Canvas>();
    const auto viewer = canvas ? canvas->Viewer() : nullptr;
    if (!viewer) continue;
    const Box own = part->WorldBox();
    // A part's box is in the world of its canvas's viewer, so its corners go to the screen and
    // from there into the battle's world.
    const Vec3 min = battle.ScreenToWorld(viewer->WorldToScreen(Vec3(own.min, 0)));
    const Vec3 max = battle.ScreenToWorld(viewer->WorldToScreen(Vec3(own.max, 0)));
    boxes.push_back({glm::min(Vec2(min), Vec2(max)), glm::max(Vec2(min), Vec2(max))});
  }
  return boxes;
}

}  // namespace

void GaugeBar::OnCreated() {
  // With the mesh object at x = -1.5 the full width is 3. SetValue scales this width, so it has to
  // be known first.
  maxWidth = 2 * std::abs(GaugeMesh->Host()->LocalPosition().x);
  GaugeMesh->Triangles = {0, 1, 3, 1, 2, 3};
  for (const auto& renderer : Host()->GetAllInChildren<engine::MeshRenderer>()) ++renderer->Order;
  ++GaugeMesh->Order;
  SetValue(1);
}

void GaugeBar::SetValue(float value) {
  ratio = std::min(value, 1.f);
  // The vertices are local to the mesh object, so the left edge stays at 0: with a full width of
  // 3, a value of 0.5 puts the right edge at 1.5.
  const Vec3 origin = GaugeMesh->Host()->LocalPosition();
  const float right = maxWidth * ratio, z = origin.z - 0.01f;
  const float top = origin.y + kHalfHeight, bottom = origin.y - kHalfHeight;
  GaugeMesh->Vertices = {{0, top, z}, {right, top, z}, {right, bottom, z}, {0, bottom, z}};
}

void GaugeBar::setAlpha(float alpha) {
  SetGaugeColor(GaugeColor().WithAlpha(alpha));
  SetBackColor(BackColor().WithAlpha(alpha));
}

void GaugeKeeper::KeepClearOf(Ref<engine::RectTransform> part) { Parts().push_back(part); }

void GaugeKeeper::OnLateUpdate() {
  constexpr float kMargin = 0.3f;

  if (Host()->Layer != layout::kBattleLayer) return;
  if (!home) home = Host()->LocalPosition();
  // Last frame's shift is undone before measuring; otherwise the shifts would pile up.
  Host()->SetLocalPosition(*home);

  // The bar's extent: its back, and whatever frame is drawn around it.
  Box bar{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  const auto include = [&](Vec2 point) { bar = {glm::min(bar.min, point), glm::max(bar.max, point)}; };
  if (const auto gauge = Host()->Get<GaugeBar>()) {
    const auto& back = *gauge->BackMesh;
    for (const Vec3& corner : back.Vertices) include(Vec2(back.Host()->World().Apply(corner)));
  }
  for (const auto& picture : Host()->GetAllInChildren<engine::SpriteRenderer>()) {
    const Box bounds = picture->WorldBounds();
    include(bounds.min);
    include(bounds.max);
  }
  // The box started inside out and still is, so nothing was there to measure.
  if (bar.min.x > bar.max.x) return;

  const auto& camera = *App::Instance()->BattleCamera;
  const Box view = camera.WorldBox();
  // A bar wholly past the left or right edge stays at home, even with StaysInBand.
  if (bar.min.x > view.max.x || bar.max.x < view.min.x) return;
  float shift = 0;
  if (StaysInBand) {
    if (bar.max.x > view.max.x)
      shift = view.max.x - bar.max.x;
    else if (bar.min.x < view.min.x)
      shift = view.min.x - bar.min.x;
  }
  for (const Box& obstacle : Obstacles(camera)) {
    const Box moved{bar.min + Vec2(shift, 0), bar.max + Vec2(shift, 0)};
    // The bar is tested as already shifted. If its right edge is at 5 and the obstacle starts at
    // 4, the shift changes by 4 - 0.3 - 5 = -1.3, which leaves the right edge at 3.7.
    if (moved.Overlaps(obstacle)) shift += obstacle.min.x - kMargin - moved.max.x;
  }
  if (shift != 0) Host()->Translate({shift, 0, 0});
}

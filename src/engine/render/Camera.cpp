/*
 * Maps points between the logical screen and the world for orthographic cameras, and keeps a
 * roster that cameras join when enabled and leave when disabled, from which All() lists them.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/scene/Object.h"

namespace engine {
namespace {

Roster<Camera>& live() {
  static Roster<Camera> cameras;
  return cameras;
}

}  // namespace

std::vector<Ref<Camera>> Camera::All() {
  std::vector<Ref<Camera>> cameras;
  live().ForEach([&](Camera& camera) { cameras.push_back(&camera); });
  // Stable, so cameras of equal depth keep the roster's order.
  std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->Depth; });
  return cameras;
}

float Camera::Aspect() const {
  const Vec2 size = ScreenBox().Size();
  return size.y > 0 ? size.x / size.y : 1;
}

Box Camera::ScreenBox() const { return {Viewport.min * kScreenSize, Viewport.max * kScreenSize}; }

Box Camera::WorldBox() const {
  return Box::Around(Host()->Position(), Vec2(Aspect(), 1) * (2 * OrthographicSize));
}

Vec3 Camera::ScreenToWorld(Vec2 screen) const {
  const Box box = ScreenBox();
  // A full viewport at OrthographicSize 5 gives 10 / 1920 units per pixel; one without height
  // gives 0, so each point lands on the camera's position.
  const float unitsPerPixel = box.Size().y > 0 ? 2 * OrthographicSize / box.Size().y : 0;
  return Host()->Position() + Vec3((screen - box.Center()) * unitsPerPixel, 0);
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
  const Box box = ScreenBox();
  // The inverse scale, so OrthographicSize must not be zero.
  return box.Center() + Vec2(world - Host()->Position()) * (box.Size().y / (2 * OrthographicSize));
}

bool Camera::Sees(const Object& object) const {
  // The shift binds before the &: layer 3 tests the mask's bit 8.
  if (!(LayerMask >> object.Layer & 1)) return false;
  const float distance = object.Position().z - HostObject().Position().z;
  return distance >= Near && distance <= Far;
}

void Camera::OnEnabled() { live().Add(this, slot); }
void Camera::OnDisabled() { live().Remove(slot); }

}  // namespace engine

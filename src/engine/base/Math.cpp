/*
 * Carries boxes and points through a placement and back, and chains two placements into one.
 */
#include "engine/base/Math.h"

namespace engine {

Box Affine::Apply(const Box& box) const {
  Vec2 half = box.Extents();
  // The absolute values give the upright box around the turned one: a 2 by 2 box turned by 45
  // degrees comes out about 2.83 wide.
  return Box::Around(Apply(box.Center()), 2.f * (glm::abs(xAxis * half.x) + glm::abs(yAxis * half.y)));
}

Vec3 Affine::Undo(Vec3 p) const {
  Vec3 d = p - origin;
  float z = zScale == 0 ? 0 : d.z / zScale;
  float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  // One collapsed axis is enough to make both x and y 0.
  if (determinant == 0) return {0, 0, z};
  return {(d.x * yAxis.y - d.y * yAxis.x) / determinant, (d.y * xAxis.x - d.x * xAxis.y) / determinant, z};
}

Affine Affine::operator*(const Affine& inner) const {
  return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
          Apply(inner.origin), zScale * inner.zScale};
}

}  // namespace engine

#include "battle/actors/GaugeBar.h"

#include "engine/scene/Object.h"

void GaugeBar::OnCreated() {
  maxWidth = 2 * std::abs(GaugeMesh->Host()->LocalPosition().x);
  GaugeMesh->Triangles = {0, 1, 3, 1, 2, 3};
  for (const auto& renderer : Host()->GetAllInChildren<engine::MeshRenderer>()) ++renderer->Order;
  ++GaugeMesh->Order;
  SetValue(1);
}

void GaugeBar::SetValue(float value) {
  ratio = std::min(value, 1.f);
  const Vec3 origin = GaugeMesh->Host()->LocalPosition();
  const float right = maxWidth * ratio, z = origin.z - 0.01f;
  const float top = origin.y + kHalfHeight, bottom = origin.y - kHalfHeight;
  GaugeMesh->Vertices = {{0, top, z}, {right, top, z}, {right, bottom, z}, {0, bottom, z}};
}

void GaugeBar::setAlpha(float alpha) {
  SetGaugeColor(GaugeColor().WithAlpha(alpha));
  SetBackColor(BackColor().WithAlpha(alpha));
}

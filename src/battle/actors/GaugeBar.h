// The bar that shows a pawn's hit points or stamina.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {
class RectTransform;
}

class GaugeBar : public engine::Component {
 public:
  // Half the bar's thickness, before any scale.
  static constexpr float kHalfHeight = 0.0563625f;

  // The bar's object stands at its left end, so that its x is minus half the full width.
  Ref<engine::MeshRenderer> GaugeMesh;
  Ref<engine::MeshRenderer> BackMesh;

  float Value() const { return ratio; }
  // Anything above 1 counts as 1.
  void SetValue(float value);

  Color GaugeColor() const { return GaugeMesh->Material.Tint; }
  void SetGaugeColor(Color color) { GaugeMesh->Material.Tint = color; }
  Color BackColor() const { return BackMesh->Material.Tint; }
  void SetBackColor(Color color) { BackMesh->Material.Tint = color; }

  void SetActiveAlpha() { setAlpha(1); }
  void SetDeactiveAlpha() { setAlpha(0.2f); }

  void OnCreated() override;

 private:
  void setAlpha(float alpha);

  float ratio = 1;
  float maxWidth = 0;
};

// On a battle pawn's bar. The bar keeps clear of the battle's buttons, sliding to their left when its pawn
// stands under them, and a boss's bar, which is wide, stays whole inside the band: at its edge while the boss
// is still coming in, then in its place.
class GaugeKeeper : public engine::Component {
 public:
  bool StaysInBand = false;

  // A part of the battle's HUD that no bar passes under, while it is shown.
  static void KeepClearOf(Ref<engine::RectTransform> part);

  void OnLateUpdate() override;

 private:
  // The bar's own place, taken when it is first kept.
  std::optional<Vec3> home;
};

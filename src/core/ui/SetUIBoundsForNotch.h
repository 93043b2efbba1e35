// Fits panels to the part of the screen that no notch hides. A desktop window has none.
#pragma once

#include <vector>

#include "engine/ui/Canvas.h"

class SetUIBoundsForNotch : public engine::Component {
 public:
  Ref<engine::Canvas> Canvas;
  std::vector<Ref<engine::RectTransform>> BoundPanel;

  // The panels keep their layout. A port with notches calls ApplySafeArea(GetSafeArea()) here.
  void SetUISafeArea() {}

  static engine::Box GetSafeArea() { return {{0, 0}, engine::kScreenSize}; }

  // `area` is in screen pixels. Only its height counts.
  void ApplySafeArea(const engine::Box& area) {
    const float share = Canvas->WorldCamera()->Viewport.Size().y, height = engine::kScreenSize.y;
    for (const auto& panel : BoundPanel) {
      panel->SetAnchors({0, area.min.y / height / share}, {1, 1 - (1 - area.max.y / height) / share});
    }
  }
};

// An orthographic view that looks along positive z from its object's position.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// Screen positions are on this logical screen, from the bottom left, whatever the window's size.
inline constexpr Vec2 kScreenSize{1080, 1920};

class Camera : public Component {
 public:
  // Half the visible height, in world units.
  float OrthographicSize = 5;
  // The share of the screen that it draws on.
  Box Viewport{{0, 0}, {1, 1}};
  // Deeper cameras draw later.
  int Depth = 0;
  uint32_t LayerMask = ~0u;
  // It sees, and picks, only what lies this far in front of it.
  float Near = 0.3f, Far = 1000;
  bool Clears = true;
  Color Background = kBlack;

  // The live cameras, by depth.
  static std::vector<Ref<Camera>> All();

  // Width over height of the viewport.
  float Aspect() const;
  Box ScreenBox() const;
  Box WorldBox() const;
  // The result has the camera's own z.
  Vec3 ScreenToWorld(Vec2 screen) const;
  Vec2 WorldToScreen(Vec3 world) const;
  // Whether the layer mask and the two planes let it see that object.
  bool Sees(const Object& object) const;

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  RosterSlot slot;
};

}  // namespace engine

// Shapes for touching, measuring and noticing contact. Nothing here pushes anything.
#pragma once

#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider : public Component {
 public:
  Vec2 Offset{0};
  // Whether the host's components are told when other live colliders begin and cease to overlap this one.
  bool ReportsContacts = false;

  // In the world. Right at once, also when disabled, hidden or mirrored.
  virtual Box Bounds() const = 0;
  virtual bool Contains(Vec2 world) const = 0;

  static Roster<Collider>& Live();
  static void ReportContacts();

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  struct Measured {
    Collider* collider;
    Box bounds;
  };

  void reportContacts(const Box& bounds, std::span<const Measured> fromTheLeft);

  RosterSlot slot;
  NotCloned<std::vector<Ref<Collider>>> contacts;
};

class BoxCollider : public Collider {
 public:
  Vec2 Size{1};

  Box Bounds() const override;
  bool Contains(Vec2 world) const override { return Bounds().Contains(world); }
};

class CircleCollider : public Collider {
 public:
  float Radius = 0.5f;

  Box Bounds() const override;
  bool Contains(Vec2 world) const override;
};

}  // namespace engine

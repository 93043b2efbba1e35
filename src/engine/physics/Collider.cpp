#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/scene/Object.h"

namespace engine {

Roster<Collider>& Collider::Live() {
  static auto* roster = new Roster<Collider>;
  return *roster;
}

void Collider::OnEnabled() { Live().Add(this, slot); }

void Collider::OnDisabled() {
  Live().Remove(slot);
  contacts.clear();
}

void Collider::ReportContacts() {
  Live().ForEach([](Collider& collider) {
    if (collider.ReportsContacts) collider.reportContacts();
  });
}

void Collider::reportContacts() {
  std::vector<Ref<Collider>> now;
  Box bounds = Bounds();
  Live().ForEach([&](Collider& other) {
    if (other.Host() != Host() && other.Bounds().Overlaps(bounds)) now.push_back(&other);
  });
  std::vector<Ref<Collider>> before = contacts;
  contacts = now;

  auto tell = [this](const auto& these, const auto& except, void (Component::*hook)(Collider&)) {
    for (const auto& other : these) {
      if (!other || std::ranges::find(except, other) != except.end()) continue;
      Host()->ForEachComponent([&](Component& component) { (component.*hook)(*other); });
    }
  };
  tell(before, now, &Component::OnTriggerExit);
  tell(now, before, &Component::OnTriggerEnter);
}

Box BoxCollider::Bounds() const { return Host()->World().Apply(Box::Around(Offset, Size)); }

Box CircleCollider::Bounds() const {
  const Affine& world = Host()->World();
  float scale = std::max(glm::length(world.xAxis), glm::length(world.yAxis));
  return Box::Around(world.Apply(Offset), Vec2(2 * Radius * scale));
}

bool CircleCollider::Contains(Vec2 world) const {
  Box bounds = Bounds();
  return glm::distance(world, bounds.Center()) <= bounds.Extents().x;
}

}  // namespace engine

/*
 * Enabled colliders share a roster, which ReportContacts sweeps from left to right, handing
 * candidates to those that report. reportContacts compares the overlaps with those of its last
 * pass and calls the host's hooks for the differences. Bounds alone decide contact, for circles
 * too.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/scene/Object.h"

namespace engine {

Roster<Collider>& Collider::Live() {
  static auto* roster = new Roster<Collider>;
  return *roster;
}

void Collider::OnEnabled() { Live().Add(this, slot); }

// No exit is told; once enabled again, it is told anew of what it overlaps.
void Collider::OnDisabled() {
  Live().Remove(slot);
  contacts.clear();
}

void Collider::ReportContacts() {
  // Measured once a frame, as a map has a long row of triggers.
  static std::vector<Measured> all;
  all.clear();
  Live().ForEach([](Collider& collider) { all.push_back({&collider, collider.Bounds()}); });
  std::ranges::sort(all, {}, [](const Measured& each) { return each.bounds.min.x; });

  // With a widest of 3, a box starting at 10 is out of reach for those starting before 7. Starts
  // only grow, so `first` never goes back.
  float widest = 0;
  for (const Measured& each : all) widest = std::max(widest, each.bounds.Size().x);

  auto first = all.begin();
  for (const auto& [collider, bounds] : all) {
    while (first->bounds.min.x < bounds.min.x - widest) ++first;
    if (collider->ReportsContacts && collider->IsLive()) collider->reportContacts(bounds, {first, all.end()});
  }
}

void Collider::reportContacts(const Box& bounds, std::span<const Measured> fromTheLeft) {
  std::vector<Ref<Collider>> now;
  for (const auto& [other, otherBounds] : fromTheLeft) {
    if (otherBounds.min.x > bounds.max.x) break;
    if (other != this && otherBounds.Overlaps(bounds) && other->Host() != Host()) now.push_back(other);
  }
  if (now == contacts) return;
  std::vector<Ref<Collider>> before = contacts;
  // Set before the hooks run: one that disables this collider clears `contacts`, while the loops
  // below read local copies.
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
  // The longer axis counts for both: radius 0.5 under axes of 2 and 3 gives a side of 3.
  float scale = std::max(glm::length(world.xAxis), glm::length(world.yAxis));
  return Box::Around(world.Apply(Offset), Vec2(2 * Radius * scale));
}

bool CircleCollider::Contains(Vec2 world) const {
  Box bounds = Bounds();
  return glm::distance(world, bounds.Center()) <= bounds.Extents().x;
}

}  // namespace engine

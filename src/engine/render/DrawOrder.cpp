#include "engine/render/DrawOrder.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

struct Group;

// A renderer, or a whole group.
struct Item {
  SortingLayer layer;
  int order;
  float z;
  Renderer* renderer;
  Group* group;
};

struct Group {
  const SortingGroup* settings = nullptr;
  std::vector<Item> items;
};

// Kept from frame to frame, for its memory.
class Sorter {
 public:
  void Start() {
    hosts.clear();
    SortingGroup::Live().ForEach([&](SortingGroup& group) { hosts.push_back({&*group.Host(), &group}); });
    // Of several groups on one object, the last counts.
    std::ranges::stable_sort(hosts, {}, &Host::object);
    size_t kept = 0;
    for (size_t i = 0; i < hosts.size(); ++i) {
      if (i + 1 < hosts.size() && hosts[i + 1].object == hosts[i].object) continue;
      hosts[kept++] = hosts[i];
    }
    hosts.resize(kept);
    if (groups.size() < kept) groups.resize(kept);
    for (size_t i = 0; i < kept; ++i) {
      groups[i].settings = hosts[i].settings;
      groups[i].items.clear();
    }
    top.items.clear();
    sorted.clear();
  }

  void Add(Renderer& renderer) {
    const Object& host = renderer.HostObject();
    add({renderer.Layer, renderer.Order, host.Position().z, &renderer, nullptr}, &host);
  }

  std::vector<Renderer*> Finish() {
    flatten(top);
    return sorted;
  }

 private:
  struct Host {
    const Object* object;
    const SortingGroup* settings;
  };

  Group* groupOn(const Object* object) {
    const auto found = std::ranges::lower_bound(hosts, object, std::less{}, &Host::object);
    return found != hosts.end() && found->object == object ? &groups[found - hosts.begin()] : nullptr;
  }

  // Into the nearest group at or above `object`. A group takes its own place with its first member.
  void add(const Item& item, const Object* object) {
    for (; object && !hosts.empty(); object = object->RawParent()) {
      Group* found = groupOn(object);
      if (!found) continue;
      Group& group = *found;
      if (group.items.empty()) {
        add({group.settings->Layer, group.settings->Order, object->Position().z, nullptr, &group},
            object->RawParent());
      }
      group.items.push_back(item);
      return;
    }
    top.items.push_back(item);
  }

  void flatten(Group& group) {
    std::ranges::stable_sort(group.items, {},
                             [](const Item& item) { return std::tuple(item.layer, item.order, -item.z); });
    for (const Item& item : group.items) {
      if (item.group) {
        flatten(*item.group);
      } else {
        sorted.push_back(item.renderer);
      }
    }
  }

  std::vector<Host> hosts;    // by the object, which each group's host is
  std::vector<Group> groups;  // by the place of their host in `hosts`; those past it only keep their memory
  Group top;
  std::vector<Renderer*> sorted;
};

}  // namespace

std::vector<std::vector<Renderer*>> DrawOrders(std::span<const Camera* const> cameras) {
  // One walk over the renderers for all the cameras: each renderer is read once a frame rather than once for
  // every camera.
  static std::vector<Sorter> sorters;
  if (sorters.size() < cameras.size()) sorters.resize(cameras.size());
  for (size_t i = 0; i < cameras.size(); ++i) sorters[i].Start();
  Renderer::Live().ForEach([&](Renderer& renderer) {
    for (size_t i = 0; i < cameras.size(); ++i)
      if (renderer.IsDrawnBy(*cameras[i])) sorters[i].Add(renderer);
  });
  std::vector<std::vector<Renderer*>> orders;
  orders.reserve(cameras.size());
  for (size_t i = 0; i < cameras.size(); ++i) orders.push_back(sorters[i].Finish());
  return orders;
}

std::vector<Renderer*> DrawOrder(const Camera& camera) {
  const Camera* const cameras[] = {&camera};
  return std::move(DrawOrders(cameras)[0]);
}

}  // namespace engine

#include "engine/render/DrawOrder.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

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

class Sorter {
 public:
  Sorter() {
    SortingGroup::Live().ForEach([&](SortingGroup& group) { groups[&*group.Host()].settings = &group; });
  }

  void Add(Renderer& renderer) {
    const Object& host = *renderer.Host();
    add({renderer.Layer, renderer.Order, host.Position().z, &renderer, nullptr}, &host);
  }

  std::vector<Renderer*> Finish() {
    flatten(top);
    return std::move(sorted);
  }

 private:
  // Into the nearest group at or above `object`. A group takes its own place with its first member.
  void add(const Item& item, const Object* object) {
    for (; object; object = object->RawParent()) {
      const auto found = groups.find(object);
      if (found == groups.end()) continue;
      Group& group = found->second;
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

  Group top;
  std::unordered_map<const Object*, Group> groups;
  std::vector<Renderer*> sorted;
};

}  // namespace

std::vector<Renderer*> DrawOrder(const Camera& camera) {
  Sorter sorter;
  Renderer::Live().ForEach([&](Renderer& renderer) {
    if (renderer.IsDrawnBy(camera)) sorter.Add(renderer);
  });
  return sorter.Finish();
}

}  // namespace engine

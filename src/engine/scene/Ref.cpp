/*
 * Gives entities an index and a generation from one table; a Ref is live only while its generation
 * matches that of its slot. Construction takes a slot, and destruction raises its generation and
 * returns the index for reuse. A clone takes two passes: `allot` pairs the originals with new ids,
 * then `construct` copies them, while copied entities and Refs look up their ids in those pairs.
 */
#include "engine/scene/Ref.h"

#include <cxxabi.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/Cloning.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

using detail::Id;
using detail::Slot;

// Lets an empty Ref be tested before the first entity has made the table.
constinit Slot emptySlot;

struct Table {
  std::vector<Slot> slots{1};
  std::vector<uint32_t> vacant;
  std::vector<Id> counterparts;  // by the original's index, during a clone
  std::vector<uint32_t> originals;
};

// Never freed: what is alive at exit simply stays.
Table& table() {
  static auto* instance = new Table;
  return *instance;
}

Id allotId() {
  Table& all = table();
  if (all.vacant.empty()) {
    all.vacant.push_back(static_cast<uint32_t>(all.slots.size()));
    all.slots.push_back({nullptr, 1});
    // Growing may move the slots, so the shared pointer is set again. The first id is {1, 1}, as
    // slot 0 stays empty.
    detail::slots = all.slots.data();
  }
  uint32_t index = all.vacant.back();
  all.vacant.pop_back();
  return {index, all.slots[index].generation};
}

std::string plainName(const std::type_info& type) {
  std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  return name ? name.get() : type.name();
}

struct CloneScope {
  CloneScope() { detail::isCloning = true; }
  ~CloneScope() {
    detail::isCloning = false;
    // Clears only what this clone paired, even when copying threw.
    for (uint32_t index : table().originals) table().counterparts[index] = {};
    table().originals.clear();
  }
};

}  // namespace

constinit Slot* detail::slots = &emptySlot;
constinit bool detail::isCloning = false;

Id detail::CounterpartInClone(Id id) {
  const auto& counterparts = table().counterparts;
  // A dead handle stays dead: its index may by now belong to another entity that is being cloned.
  bool isInside = Resolve(id) && id.index < counterparts.size() && counterparts[id.index].index != 0;
  return isInside ? counterparts[id.index] : id;
}

void detail::ThrowDeadRef(const std::type_info& refType) {
  throw std::logic_error("Used an empty or destroyed " + plainName(refType));
}

Entity::Entity() : entityId(allotId()) { detail::slots[entityId.index].entity = this; }

Entity::Entity(const Entity& original) : entityId(detail::CounterpartInClone(original.entityId)) {
  if (entityId == original.entityId) entityId = allotId();
  detail::slots[entityId.index].entity = this;
}

Entity::~Entity() {
  // A handle {5, 3} stops resolving once slot 5 is at generation 4, whoever takes the slot next.
  detail::slots[entityId.index] = {nullptr, entityId.generation + 1};
  table().vacant.push_back(entityId.index);
}

Object* Cloning::Copy(const Object& original) {
  CloneScope scope;
  table().counterparts.resize(table().slots.size());
  allot(original);
  return construct(original);
}

void Cloning::allot(const Object& original) {
  auto pair = [](const Entity& entity) {
    table().counterparts[entity.entityId.index] = allotId();
    table().originals.push_back(entity.entityId.index);
  };
  pair(original);
  for (const auto& component : original.components) {
    // `construct` must skip the same components, or an id would be paired with no copy behind it.
    if (!component->doomedFlag) pair(*component);
  }
  for (const Object* child : original.children) allot(*child);
}

Object* Cloning::construct(const Object& original) {
  auto* copy = new Object(original);
  for (const auto& component : original.components) {
    if (component->doomedFlag) continue;
    const Component& source = *component;
    auto twin = source.classTraits->copy(source);
    if (!twin)
      throw std::logic_error(plainName(typeid(source)) + " cannot be cloned: a member cannot be copied");
    twin->setHost(copy);
    copy->components.push_back(std::move(twin));
  }
  for (const Object* child : original.children) {
    copy->children.push_back(construct(*child));
    copy->children.back()->parent = copy;
  }
  return copy;
}

}  // namespace engine

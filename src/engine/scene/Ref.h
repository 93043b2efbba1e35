// A weak handle to a scene object or a component. It tests false once the target is destroyed, and using it
// then throws. When a tree is cloned, handles that pointed inside it point inside the copy.
#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>
#include <typeinfo>

namespace engine {

class Component;
class Entity;
class Object;

namespace detail {

struct Id {
  uint32_t index = 0, generation = 0;
  bool operator==(const Id&) const = default;
};

struct Slot {
  Entity* entity = nullptr;
  uint32_t generation = 0;
};

extern Slot* slots;  // slot 0 is always empty
extern bool isCloning;

Id CounterpartInClone(Id id);
[[noreturn]] void ThrowDeadRef(const std::type_info& refType);

inline Entity* Resolve(Id id) {
  const Slot& slot = slots[id.index];
  return slot.generation == id.generation ? slot.entity : nullptr;
}

}  // namespace detail

// What a Ref can point to.
class Entity {
 public:
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity();

 protected:
  Entity();
  Entity(const Entity& original);

 private:
  template <class T>
  friend class Ref;
  friend struct Cloning;

  detail::Id entityId;
};

template <class T>
class Ref {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}
  Ref(T* target) : id(target ? static_cast<const Entity*>(target)->entityId : detail::Id{}) {}
  Ref(const Ref& other) : id(detail::isCloning ? detail::CounterpartInClone(other.id) : other.id) {}
  template <class Derived>
    requires std::is_convertible_v<Derived*, T*>
  Ref(const Ref<Derived>& other) : id(other.id) {}
  Ref& operator=(const Ref&) = default;

  explicit operator bool() const { return detail::Resolve(id) != nullptr; }
  T* operator->() const {
    Entity* entity = detail::Resolve(id);
    if (!entity) detail::ThrowDeadRef(typeid(Ref));
    return static_cast<T*>(entity);
  }
  T& operator*() const { return *operator->(); }

  // Empty when the target is gone or is no `Other`.
  template <class Other>
  Ref<Other> As() const {
    return dynamic_cast<Other*>(detail::Resolve(id));
  }

  // Identity, which outlasts the target.
  bool operator==(const Ref& other) const { return id == other.id; }
  template <class Other>
  bool operator==(const Ref<Other>& other) const {
    return id == other.id;
  }
  bool operator==(std::nullptr_t) const { return !*this; }

 private:
  template <class Other>
  friend class Ref;
  friend class Component;
  friend struct std::hash<Ref>;

  explicit Ref(detail::Id id) : id(id) {}

  detail::Id id;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
  size_t operator()(const engine::Ref<T>& ref) const { return ref.id.index; }
};

using engine::Object;
using engine::Ref;

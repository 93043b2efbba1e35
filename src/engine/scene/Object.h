// A node of the scene graph: a name, a placement, components and children.
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// Whether a search also looks at objects that are not active in the hierarchy. The object searched from is
// always looked at.
enum class Search { Active, All };

class Object final : public Entity {
 public:
  // The new object takes its parent's layer.
  static Ref<Object> Create(std::string name, Ref<Object> parent = nullptr, Vec3 localPosition = Vec3(0));
  // The root of a tree that is never active and whose hooks never run. Its clones are ordinary objects.
  static Ref<Object> CreateTemplate(std::string name);

  std::string Name;
  // Cameras see the layers in their mask: 0 to 31.
  int Layer = 0;
  // Multiplies the colour of everything drawn at and below this object. It belongs to animations.
  Color Tint;

  // A deep copy with the same name and local placement. If it is active its hooks have run on return.
  Ref<Object> Clone(Ref<Object> parent = nullptr) const;
  // The same, standing at a world position before any hook runs.
  Ref<Object> CloneAt(Vec3 position, Ref<Object> parent = nullptr) const;

  // Activity

  bool ActiveSelf() const { return activeSelf; }
  bool ActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool active);

  // The tree

  Ref<Object> Parent() const { return parent; }
  // Becomes the last child. Keeps its place in the world, or else its local placement.
  void SetParent(Ref<Object> newParent, bool keepWorldPlacement = true);
  int ChildCount() const { return static_cast<int>(children.size()); }
  Ref<Object> Child(int index) const { return children.at(index); }
  std::vector<Ref<Object>> Children() const { return {children.begin(), children.end()}; }
  int SiblingIndex() const;
  // An index past the end means the last place.
  void SetSiblingIndex(int index);
  // A child by name, or deeper by "Panel/Title". Hidden ones count; empty when there is none.
  Ref<Object> Find(std::string_view path) const;
  // The first object of that name anywhere below, depth first.
  Ref<Object> FindDeep(std::string_view name) const;
  bool IsInside(const Object& ancestor) const;
  // "Root/Panel/Title".
  std::string Path() const;
  void SetLayerDeep(int layer);

  // Placement. Rotations are degrees, counter-clockwise. Smaller z is nearer the camera.

  Vec3 LocalPosition() const { return localPosition; }
  float LocalRotation() const { return localRotation; }
  Vec3 LocalScale() const { return localScale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(float degrees);
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  Vec3 Position() const { return World().origin; }
  float Rotation() const;
  // The product of the local scales from the root down.
  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(float degrees);
  void Translate(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }

  // From local to world coordinates.
  const Affine& World() const {
    if (worldIsStale) computeWorld();
    return world;
  }
  Color WorldTint() const;

  // Components. They are found by any base class.

  // On an active object the creation and enable hooks have run on return.
  template <std::derived_from<Component> T, class... Arguments>
  Ref<T> Add(Arguments&&... arguments) {
    auto component = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    Ref<T> added = component.get();
    attach(std::move(component), traitsOf<T>());
    return added;
  }

  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  template <class T>
  Ref<T> GetOrAdd() {
    auto found = Get<T>();
    return found ? found : Add<T>();
  }

  template <class T>
  std::vector<Ref<T>> GetAll() const {
    std::vector<Ref<T>> all;
    collect(all);
    return all;
  }

  template <class T>
  Ref<T> GetInParents() const {
    for (const Object* at = this; at; at = at->parent) {
      if (auto found = at->Get<T>()) return found;
    }
    return nullptr;
  }

  // This object first, then depth first.
  template <class T>
  Ref<T> GetInChildren(Search search = Search::Active) const {
    if (auto found = Get<T>()) return found;
    for (const Object* child : children) {
      if (search == Search::Active && !child->activeSelf) continue;
      if (auto found = child->GetInChildren<T>(search)) return found;
    }
    return nullptr;
  }

  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Search search = Search::Active) const {
    std::vector<Ref<T>> all;
    collectDeep(all, search);
    return all;
  }

  // Views for walks that change nothing in the tree.
  const std::vector<Object*>& RawChildren() const { return children; }
  const std::vector<std::unique_ptr<Component>>& RawComponents() const { return components; }
  Object* RawParent() const { return parent; }

  // Messages reach every component of active objects: here, here and above, or here and below.

  void Send(const Message& message);
  void SendUp(const Message& message);
  void Broadcast(const Message& message);

  // Calls `hook` on each component in turn. An exception ends only that call.
  void ForEachComponent(const std::function<void(Component&)>& hook);

  // Everything outside templates

  static std::vector<Ref<Object>> Roots();
  // By a path from a root.
  static Ref<Object> FindGlobal(std::string_view path);
  // Templates included.
  static int Count();

  template <class T>
  static std::vector<Ref<T>> FindAll(Search search = Search::Active) {
    std::vector<Ref<T>> all;
    for (const auto& root : Roots()) {
      if (search == Search::All || root->activeSelf) root->collectDeep(all, search);
    }
    return all;
  }

 private:
  friend class Component;
  friend struct Cloning;
  friend struct Lifecycle;
  friend struct Scenes;

  explicit Object(std::string name);
  Object(const Object& original);
  ~Object() override;

  template <class T>
  static const Component::Traits* traitsOf() {
    // A class that overrides a hook, even privately, no longer names Component's own.
    using Inherited = void (Component::*)();
    static constexpr Component::Traits traits{[](const Component& original) -> std::unique_ptr<Component> {
                                                if constexpr (std::is_copy_constructible_v<T>)
                                                  return std::make_unique<T>(static_cast<const T&>(original));
                                                return nullptr;
                                              },
                                              !requires {{&T::OnStart} -> std::same_as<Inherited>;
  }
  , !requires {
    { &T::OnUpdate } -> std::same_as<Inherited>;
  }, !requires {
    { &T::OnLateUpdate } -> std::same_as<Inherited>;
  }
};
return &traits;
}  // namespace engine

template <class T>
void collect(std::vector<Ref<T>>& all) const {
  for (const auto& component : components) {
    if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
  }
}

template <class T>
void collectDeep(std::vector<Ref<T>>& all, Search search) const {
  collect(all);
  for (const Object* child : children) {
    if (search == Search::All || child->activeSelf) child->collectDeep(all, search);
  }
}

void attach(std::unique_ptr<Component> component, const Component::Traits* traits);
void link(Object* newParent);
void unlink();
void announceMove(Object* oldParent);
void refreshActivity();
void propagateActivity(std::vector<Component*>& affected);
void markStale();
template <class T>
void change(T& placement, const T& value);
void computeWorld() const;

Object* parent = nullptr;
std::vector<Object*> children;
std::vector<std::unique_ptr<Component>> components;
Vec3 localPosition{0}, localScale{1};
float localRotation = 0;
mutable Affine world;
mutable bool worldIsStale = true;
bool activeSelf = true, activeInHierarchy = false, isTemplate = false, isDoomed = false;
}
;

// Destroys an object with all below it, or one component, at the end of the frame in which `delay` game
// seconds have passed. An empty handle is ignored.
void Destroy(Ref<Entity> target, float delay = 0);

// Clones the object that a component is on, and returns the component's copy.
template <std::derived_from<Component> T>
Ref<T> Clone(Ref<T> original, Ref<Object> parent = nullptr) {
  return original->Host()->Clone(parent)->template Get<T>();
}

}  // namespace engine

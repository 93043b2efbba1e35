/*
 * Keeps the tree of scene objects and what is passed down it. Creating, cloning and reparenting
 * link the object first and then call announceMove, so hooks find it in its new place, with
 * activity refreshed last. Activity is pushed down: the flags of a whole branch change before
 * refreshLiveness runs on the affected components. World placement is pulled instead: a change
 * marks the branch as stale, and computeWorld works up through the parents when a placement is
 * asked for.
 */
#include "engine/scene/Object.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/scene/Cloning.h"
#include "engine/scene/Lifecycle.h"

namespace engine {
namespace {

// For a path such as a/b, each sibling named a is searched for b in turn, so a first a without a b
// does not end the search.
Ref<Object> findAmong(const std::vector<Object*>& objects, std::string_view path) {
  size_t slash = path.find('/');
  for (Object* object : objects) {
    if (object->Name != path.substr(0, slash)) continue;
    if (slash == path.npos) return object;
    if (auto found = object->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Object* pointerTo(Ref<Object> object) { return object ? &*object : nullptr; }

}  // namespace

Object::Object(std::string name) : Name(std::move(name)) { ++Lifecycle::Get().objectCount; }

// Parent, children and components are not taken over, nor is the template flag, so a template's
// clone can become active.
Object::Object(const Object& original)
    : Entity(original),
      Name(original.Name),
      Layer(original.Layer),
      Tint(original.Tint),
      localPosition(original.localPosition),
      localScale(original.localScale),
      localRotation(original.localRotation),
      activeSelf(original.activeSelf) {
  ++Lifecycle::Get().objectCount;
}

Object::~Object() {
  for (Object* child : std::exchange(children, {})) delete child;
  --Lifecycle::Get().objectCount;
}

Ref<Object> Object::Create(std::string name, Ref<Object> parent, Vec3 localPosition) {
  auto* object = new Object(std::move(name));
  object->localPosition = localPosition;
  // Taken over once; a later change of the parent's layer does not reach the child by itself.
  if (parent) object->Layer = parent->Layer;
  object->link(pointerTo(parent));
  object->announceMove(nullptr);
  return object;
}

Ref<Object> Object::CreateTemplate(std::string name) {
  auto* object = new Object(std::move(name));
  // It is not linked, so FindGlobal() does not see it, and the flag keeps it and what hangs below
  // it inactive.
  object->isTemplate = true;
  return object;
}

Ref<Object> Object::Clone(Ref<Object> newParent) const {
  Object* copy = Cloning::Copy(*this);
  copy->link(pointerTo(newParent));
  copy->announceMove(nullptr);
  return copy;
}

Ref<Object> Object::CloneAt(Vec3 position, Ref<Object> newParent) const {
  Object* copy = Cloning::Copy(*this);
  copy->link(pointerTo(newParent));
  // Needs the parent in place to turn a world position into a local one, and comes before the
  // hooks so that they see it.
  copy->SetPosition(position);
  copy->announceMove(nullptr);
  return copy;
}

void Object::SetActive(bool active) {
  if (activeSelf == active) return;
  activeSelf = active;
  if (parent) parent->ForEachComponent(&Component::OnChildrenChanged);
  refreshActivity();
}

// The whole tree changes first, so that every hook sees the finished state.
void Object::refreshActivity() {
  std::vector<Component*> affected;
  propagateActivity(affected);
  for (Component* component : affected) component->refreshLiveness();
}

void Object::propagateActivity(std::vector<Component*>& affected) {
  bool active = activeSelf && !isTemplate && !isDoomed && (!parent || parent->activeInHierarchy);
  // Below an object whose state stays the same nothing can change, so the walk ends here.
  if (active == activeInHierarchy) return;
  activeInHierarchy = active;
  for (const auto& component : components) {
    if (!active) component->StopAllRoutines();
    affected.push_back(component.get());
  }
  for (Object* child : children) child->propagateActivity(affected);
}

void Object::link(Object* newParent) {
  parent = newParent;
  (parent ? parent->children : Lifecycle::Get().roots).push_back(this);
  markStale();
}

void Object::unlink() {
  std::erase(parent ? parent->children : Lifecycle::Get().roots, this);
  parent = nullptr;
}

void Object::announceMove(Object* oldParent) {
  ForEachComponent(&Component::OnParentChanged);
  if (oldParent) oldParent->ForEachComponent(&Component::OnChildrenChanged);
  if (parent) parent->ForEachComponent(&Component::OnChildrenChanged);
  refreshActivity();
}

void Object::SetParent(Ref<Object> newParent, bool keepWorldPlacement) {
  // IsInside() also holds for the object itself. A loop would leave walks such as Path() without
  // an end.
  if (newParent && newParent->IsInside(*this)) throw std::logic_error(Name + " cannot hang under itself");
  if (pointerTo(newParent) == parent) return;
  Vec3 position = Position(), scale = WorldScale();
  float rotation = Rotation();
  Object* oldParent = parent;
  unlink();
  link(pointerTo(newParent));
  if (keepWorldPlacement) {
    Vec3 above = parent ? parent->WorldScale() : Vec3(1);
    for (int axis = 0; axis < 3; ++axis) {
      // A world scale of 2 under a parent of 4 gives 0.5; under a parent of 0 no scale would do,
      // and the local one stays.
      if (above[axis] != 0) localScale[axis] = scale[axis] / above[axis];
    }
    SetPosition(position);
    SetRotation(rotation);
  }
  announceMove(oldParent);
}

int Object::SiblingIndex() const {
  const auto& siblings = parent ? parent->children : Lifecycle::Get().roots;
  return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  if (!parent) return;
  auto& siblings = parent->children;
  std::erase(siblings, this);
  // The object is out of the list by now: of three siblings two are left, so an index of 5 becomes
  // 2, the end.
  siblings.insert(siblings.begin() + std::clamp(index, 0, parent->ChildCount()), this);
  parent->ForEachComponent(&Component::OnChildrenChanged);
}

Ref<Object> Object::Find(std::string_view path) const { return findAmong(children, path); }

// Depth first: a match deep under the first child comes before the second child itself.
Ref<Object> Object::FindDeep(std::string_view name) const {
  for (Object* child : children) {
    if (child->Name == name) return child;
    if (auto found = child->FindDeep(name)) return found;
  }
  return nullptr;
}

bool Object::IsInside(const Object& ancestor) const {
  return this == &ancestor || (parent && parent->IsInside(ancestor));
}

std::string Object::Path() const { return parent ? parent->Path() + "/" + Name : Name; }

void Object::SetLayerDeep(int layer) {
  Layer = layer;
  for (Object* child : children) child->SetLayerDeep(layer);
}

// Animations set every frame what mostly stays as it was, and what lies below needs placing again only when
// something changed, to the bit.
template <class T>
void Object::change(T& placement, const T& value) {
  // By bits, 0 and -0 differ, while an unchanged NaN equals itself and does not mark the tree
  // stale every frame.
  if (std::memcmp(&placement, &value, sizeof value) == 0) return;
  placement = value;
  markStale();
}

void Object::SetLocalPosition(Vec3 position) { change(localPosition, position); }
void Object::SetLocalRotation(float degrees) { change(localRotation, degrees); }
void Object::SetLocalScale(Vec3 scale) { change(localScale, scale); }

float Object::Rotation() const { return localRotation + (parent ? parent->Rotation() : 0); }

Vec3 Object::WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }

void Object::SetPosition(Vec3 position) {
  SetLocalPosition(parent ? parent->World().Undo(position) : position);
}

void Object::SetRotation(float degrees) { SetLocalRotation(degrees - (parent ? parent->Rotation() : 0)); }

Color Object::WorldTint() const { return parent ? parent->WorldTint() * Tint : Tint; }

// Below a stale object everything is stale already.
void Object::markStale() {
  if (std::exchange(worldIsStale, true)) return;
  for (Object* child : children) child->markStale();
}

void Object::computeWorld() const {
  Vec2 right{1, 0};
  if (localRotation != 0)
    right = {std::cos(glm::radians(localRotation)), std::sin(glm::radians(localRotation))};
  Affine local{right * localScale.x, Vec2(-right.y, right.x) * localScale.y, localPosition, localScale.z};
  // Asking the parent first brings it up to date, so nothing fresh lies under a stale object,
  // which markStale() relies on.
  world = parent ? parent->World() * local : local;
  worldIsStale = false;
}

void Object::attach(std::unique_ptr<Component> component, const Component::Traits* traits) {
  Component& added = *components.emplace_back(std::move(component));
  added.setHost(this);
  // Must be there before refreshLiveness(), which reads the traits if the component goes live.
  added.classTraits = traits;
  added.OnAttached();
  added.refreshLiveness();
}

void Object::ForEachComponent(const std::function<void(Component&)>& hook) {
  // The count is fixed beforehand, so components that a hook adds are not visited.
  for (size_t i = 0, count = components.size(); i < count; ++i) {
    Component& component = *components[i];
    Guarded(typeid(component).name(), [&] { hook(component); });
  }
}

void Object::Send(const Message& message) {
  if (activeInHierarchy) ForEachComponent([&](Component& component) { component.OnMessage(message); });
}

void Object::SendUp(const Message& message) {
  // Each object is checked for itself, so a hidden one is passed over and its active ancestors
  // still hear.
  for (Object* at = this; at; at = at->parent) at->Send(message);
}

void Object::Broadcast(const Message& message) {
  if (!activeInHierarchy) return;
  Send(message);
  // A copy of the list, as a hook may add or move children.
  for (Object* child : std::vector(children)) child->Broadcast(message);
}

std::vector<Ref<Object>> Object::Roots() {
  const auto& roots = Lifecycle::Get().roots;
  return {roots.begin(), roots.end()};
}

Ref<Object> Object::FindGlobal(std::string_view path) { return findAmong(Lifecycle::Get().roots, path); }

int Object::Count() { return Lifecycle::Get().objectCount; }

}  // namespace engine

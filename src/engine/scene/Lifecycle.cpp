/*
 * Works off the scene graph's shared lists, one phase of a frame per method. Objects and
 * components fill the lists as they change, and hooks called from a phase may add more, so the
 * plain lists are either detached before the walk or walked by index. Destroy() just queues its
 * target; DestroyDoomed() later calls its last hooks, takes it out of the graph and frees it.
 */
#include "engine/scene/Lifecycle.h"

#include <algorithm>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

bool isDue(double due) { return due - Clock::kDeadlineSlack <= Clock::Time(); }

}  // namespace

// Never freed, so that no hook or destructor runs while the process ends.
Lifecycle& Lifecycle::Get() {
  static auto* instance = new Lifecycle;
  return *instance;
}

void Lifecycle::ChangeScenes() {
  for (const Action& change : std::exchange(sceneChanges, {})) Guarded("a scene change", change);
}

void Lifecycle::RunStartHooks() {
  // A start hook may enable further components, which then start in this call too.
  while (!starting.empty()) {
    for (const auto& waiting : std::exchange(starting, {})) {
      if (!waiting || !waiting->liveFlag || waiting->startedFlag) continue;
      Component& component = *waiting;
      component.startedFlag = true;
      Guarded(typeid(component).name(), [&] { component.OnStart(); });
    }
  }
}

void Lifecycle::RunUpdates() {
  updating.ForEach([](Component& component) {
    if (component.startedFlag) Guarded(typeid(component).name(), [&] { component.OnUpdate(); });
  });
}

void Lifecycle::RunLateUpdates() {
  updatingLate.ForEach([](Component& component) {
    if (component.startedFlag) Guarded(typeid(component).name(), [&] { component.OnLateUpdate(); });
  });
}

void Lifecycle::RunDelayedCalls() {
  // By index, since a call may add more.
  for (size_t i = 0, count = delayedCalls.size(); i < count; ++i) {
    DelayedCall& pending = delayedCalls[i];
    if (!isDue(pending.due) || !pending.owner) continue;
    // Copies, since the call may add to the list and move this entry.
    Action call = pending.call;
    std::string name = pending.name;
    if (pending.period > 0) {
      // Due at 10 with a period of 0.5 and run at 12, it is next due at 12, not 10.5, so missed
      // calls do not pile up.
      pending.due = std::max(pending.due + pending.period, Clock::Time());
    } else {
      pending.owner = nullptr;
    }
    Guarded(name.c_str(), call);
  }
  std::erase_if(delayedCalls, [](const DelayedCall& pending) { return !pending.owner; });
}

void Lifecycle::DestroyDoomed() {
  // A destroy hook may doom more, which then go in this frame too.
  for (size_t i = 0; i < dooms.size(); ++i) {
    if (!isDue(dooms[i].due)) continue;
    Ref<Entity> target = dooms[i].target;
    if (auto object = target.As<Object>()) destroy(*object);
    if (auto component = target.As<Component>()) destroy(*component);
  }
  std::erase_if(dooms, [](const Doom& doom) { return !doom.target; });
}

void Lifecycle::retire(Component& component) {
  if (std::exchange(component.doomedFlag, true)) return;
  // With the doomed flag set this counts as not live, so OnDisabled comes before OnDestroyed.
  component.refreshLiveness();
  if (component.createdFlag) Guarded(typeid(component).name(), [&] { component.OnDestroyed(); });
  component.StopAllRoutines();
}

void Lifecycle::destroy(Object& object) {
  object.isDoomed = true;
  object.refreshActivity();
  // A hook may rescue a child, or add one.
  for (bool again = true; std::exchange(again, false);) {
    // Repeats until a pass retires nothing; what a hook has moved out of this tree is passed over.
    for (const auto& component : object.GetAllInChildren<Component>(Search::All)) {
      if (component->doomedFlag || !component->hostObject->IsInside(object)) continue;
      retire(*component);
      again = true;
    }
  }
  // Read after the hooks, and before unlink() clears it.
  Object* parent = object.parent;
  object.unlink();
  delete &object;
  if (parent) parent->ForEachComponent(&Component::OnChildrenChanged);
}

void Lifecycle::destroy(Component& component) {
  retire(component);
  // Erasing the owning pointer frees the component, so the reference must not be used afterwards.
  std::erase_if(component.hostObject->components, [&](const auto& each) { return each.get() == &component; });
}

void Destroy(Ref<Entity> target, float delay) {
  if (target) Lifecycle::Get().dooms.push_back({target, Clock::Time() + delay});
}

}  // namespace engine

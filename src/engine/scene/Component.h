// A piece of behaviour on a scene object. Cloning copy-constructs it, so bound fields are Refs, closures are
// wired in hooks, and members that cannot be copied are wrapped in NotCloned.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Action.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Roster.h"

namespace engine {

class Collider;

// A call by name, as animation events make them.
struct Message {
  std::string_view name;
  int value = 0;
};

class Component : public Entity {
 public:
  // Not yet known inside the constructor.
  Ref<Object> Host() const { return Ref<Object>(hostId); }
  // The host itself, without the look-up of a handle: for the engine's walks over live components, whose
  // hosts are there.
  Object& HostObject() const { return *hostObject; }

  bool Enabled() const { return enabledFlag; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is active in the hierarchy.
  bool IsLive() const { return liveFlag; }

  // Runs the routine up to its first wait. It dies when the host is hidden or this component is destroyed, so
  // it may use `this`. On a hidden host it never starts.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  // Calls `call` after `delay` game seconds and then, if that is above 0, every `period`. Hiding the host
  // does not stop it; destroying this component does, so it may use `this`.
  void Invoke(std::string name, float delay, Action call, float period = 0);
  bool IsInvoking(std::string_view name) const;
  // Every pending call of that name, or all of them.
  void CancelInvoke(std::string_view name = "");

  // The hooks. The engine calls them; game code only overrides them.

  // At the host's first activation, even when this component is disabled. It may hide the host.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  // Once, before the first update.
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisabled() {}
  // Only after OnCreated, and not when the process ends. The rest of the doomed tree is still there.
  virtual void OnDestroyed() {}

  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnMessage(const Message&) {}

  // The finger on a collider of the host: it comes down, stays down (every frame), and lifts.
  virtual void OnTouchDown() {}
  virtual void OnTouchDrag() {}
  virtual void OnTouchUp() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

  // These three also run on hidden objects and templates. Children change when one comes, goes, moves among
  // its siblings, or has its own flag switched.
  virtual void OnAttached() {}
  virtual void OnParentChanged() {}
  virtual void OnChildrenChanged() {}

 protected:
  Component() = default;
  Component(const Component& original);

 private:
  friend class Object;
  friend struct Cloning;
  friend struct Lifecycle;
  friend struct Scenes;

  // What the engine must know of a component's class.
  struct Traits {
    std::unique_ptr<Component> (*copy)(const Component&);
    bool starts, updates, updatesLate;
  };

  void setHost(Object* host);
  void refreshLiveness();

  Object* hostObject = nullptr;
  detail::Id hostId;  // the host's, kept beside it so that Host() is cheap where Object is not yet known
  const Traits* classTraits = nullptr;
  bool enabledFlag = true, liveFlag = false, createdFlag = false, startedFlag = false, doomedFlag = false;
  RosterSlot updateSlot, lateUpdateSlot;
  std::vector<RoutineHandle> ownRoutines;
};

}  // namespace engine

// The scene graph's share of a frame. Only the engine includes this.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

// The one shared state of the scene graph: Object and Component write to its lists, and each phase
// works off its own.
struct Lifecycle {
  struct DelayedCall {
    Ref<Component> owner;  // emptied when cancelled
    std::string name;
    double due;
    float period;
    Action call;
  };

  struct Doom {
    Ref<Entity> target;
    double due;
  };

  static Lifecycle& Get();

  void ChangeScenes();
  void RunStartHooks();
  void RunUpdates();
  void RunDelayedCalls();
  void RunLateUpdates();
  void DestroyDoomed();

  std::vector<Object*> roots;
  // Counted in the constructors, so templates are in it too.
  int objectCount = 0;
  std::vector<Action> sceneChanges;
  // Handles, as a component may be gone before its start hook is due.
  std::vector<Ref<Component>> starting;
  Roster<Component> updating, updatingLate;
  std::vector<DelayedCall> delayedCalls;
  std::vector<Doom> dooms;

 private:
  static void retire(Component& component);
  static void destroy(Object& object);
  static void destroy(Component& component);
};

}  // namespace engine

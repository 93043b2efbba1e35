// Plays a controller on the objects below its host. States and events advance every frame; the pose is worked
// out only when somebody looks.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/Controller.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

struct CompiledController;
using Controller = std::shared_ptr<const CompiledController>;

// Throws when a transition leads nowhere.
Controller MakeController(std::vector<AnimatorLayer> layers);
// One state that plays from the moment its object is shown.
Controller MakeController(Clip clip);

// Hiding the host sends it back to its first states and clears its parameters; disabling it only holds it.
class Animator : public Component {
 public:
  explicit Animator(Controller controller);

  float Speed = 1;
  // Ignores the time scale.
  bool UsesRealTime = false;
  // For rigs whose pose the game's rules read, or that switch on objects with a life of their own.
  bool AlwaysPoses = false;

  // Parameters that the controller does not test are ignored.
  void SetTrigger(std::string_view name) { SetFloat(name, kTriggered); }
  void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
  void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
  void SetFloat(std::string_view name, float value);
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  float GetFloat(std::string_view name) const;

  // Cuts to the start of that state, in the first layer that has it. False when none has.
  bool Play(std::string_view state);

  // -1 when there is none; setting the weight of a missing layer does nothing.
  int LayerIndex(std::string_view name) const;
  void SetLayerWeight(int layer, float weight);

  const State& CurrentState(int layer = 0) const;
  // Clip seconds since that state was entered, or since its loop last came round.
  float StateTime(int layer = 0) const;

  // Moves the rig's objects to this moment's pose. The rest pose is how they stood the first time.
  void Pose();

  static void StepAll();
  static void PoseAll();

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  static constexpr float kTriggered = 3e38f;

  struct Playhead {
    int state = 0;
    double time = 0;
    size_t nextEvent = 0;
    bool entered = false;
    // Transitions are tested again only after something they look at has changed.
    bool mayLeave = true;
    // Changes with every state change, by which a step notices that a hook has taken over.
    unsigned epoch = 0;
    float weight = 1;
    int fadingState = 0;
    float fadingTime = 0, fadeLength = 0, faded = 0;
  };

  struct Rest {
    Vec3 position, scale;
    float rotation;
    Color tint;
    bool visible;
  };

  void rewind();
  void step(int layer, double seconds);
  bool sendEventsUntil(int layer, double time);
  bool takeTransition(int layer, bool atEnd);
  void enter(int layer, int state, float blend);
  void bindRig();

  Controller controller;
  std::vector<float> parameters;
  std::vector<Playhead> playheads;
  std::vector<Ref<Object>> targets;
  std::vector<Rest> rest;
  RosterSlot slot;
};

}  // namespace engine

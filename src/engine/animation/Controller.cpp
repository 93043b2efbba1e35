/*
 * Evaluates keyframes and compiles authored layers into index tables. The constructor walks the
 * layers once, turning the names of states, parameters and objects into indices through compile()
 * and targetOf(), while the compiled parts keep pointers into `source`. Parameters and targets are
 * pooled across layers, so equal names share one slot.
 */
#include "engine/animation/Controller.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/Animator.h"
#include "engine/animation/CompiledController.h"

namespace engine {
namespace {

float shape(Ease ease, float t) {
  constexpr float kOvershoot = 1.70158f;

  switch (ease) {
    case Ease::Smooth:
      return t * t * (3 - 2 * t);
    case Ease::Linear:
      return t;
    case Ease::In:
      return t * t;
    case Ease::Out:
      return t * (2 - t);
    case Ease::Back:
      // Passes 1 before settling there: t = 0.5 gives about 1.09.
      return 1 + (t - 1) * (t - 1) * ((kOvershoot + 1) * (t - 1) + kOvershoot);
    case Ease::Step:
      // Holds the earlier value until the time of this key, when Evaluate() moves on to it.
      return 0;
  }
  return t;
}

}  // namespace

std::vector<Key> Swing(float from, float to, float length, int beats) {
  std::vector<Key> keys;
  // One beat over 2 seconds gives keys at 0, 1 and 2 with the values `from`, `to` and `from`.
  for (int half = 0; half <= 2 * beats; ++half)
    keys.push_back({length * half / (2 * beats), half % 2 ? to : from});
  return keys;
}

// Expects the keys in order of time and throws when there are none. Smooth keys of 0, -20 and 0 at
// 0, 0.1 and 0.3 give -10 at 0.2, halfway from the second to the third.
float Evaluate(const std::vector<Key>& keys, float time) {
  auto next = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
  if (next == keys.begin()) return keys.at(0).value;
  const Key& last = next[-1];
  if (next == keys.end()) return last.value;
  return last.value +
         (next->value - last.value) * shape(next->ease, (time - last.time) / (next->time - last.time));
}

CompiledController::CompiledController(std::vector<AnimatorLayer> sourceLayers)
    : source(std::move(sourceLayers)) {
  for (const AnimatorLayer& layer : source) {
    if (layer.states.empty()) throw std::invalid_argument("An animator layer needs a state");
    Layer& compiled = layers.emplace_back();
    compiled.fromAny = compile(layer.fromAny, layer);
    for (const State& state : layer.states) {
      Node node{&state, compile(state.transitions, layer)};
      for (const Track& track : state.clip.tracks) node.targets.push_back(targetOf(track));
      compiled.nodes.push_back(std::move(node));
    }
  }
}

std::vector<CompiledController::Route> CompiledController::compile(const std::vector<Transition>& transitions,
                                                                   const AnimatorLayer& layer) {
  std::vector<Route> routes;
  for (const Transition& transition : transitions) {
    // The search stays within the layer, so a transition cannot lead to another layer's state.
    Route route{&transition, IndexOfName(layer.states, transition.to, &State::name)};
    if (route.to < 0) throw std::invalid_argument("There is no animation state " + transition.to);
    for (const Condition& condition : transition.when) {
      if (IndexOfName(parameters, condition.parameter) < 0) parameters.push_back(condition.parameter);
      route.parameters.push_back(IndexOfName(parameters, condition.parameter));
    }
    routes.push_back(std::move(route));
  }
  return routes;
}

int CompiledController::targetOf(const Track& track) {
  if (IndexOfName(targets, track.target, &Target::name) < 0) targets.push_back({track.target});
  int index = IndexOfName(targets, track.target, &Target::name);
  // Channels gather over all clips that name the target: X and Rotation set bits 0 and 2, which
  // makes 5.
  targets[index].channels |= 1u << static_cast<int>(track.channel);
  return index;
}

Controller MakeController(std::vector<AnimatorLayer> layers) {
  return std::make_shared<const CompiledController>(std::move(layers));
}

Controller MakeController(Clip clip) {
  return MakeController(std::vector<AnimatorLayer>{{.states = {{.name = "Play", .clip = std::move(clip)}}}});
}

}  // namespace engine

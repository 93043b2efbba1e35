// A controller with its names turned into indices. Only the animator includes this.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/Controller.h"

namespace engine {

struct CompiledController {
  struct Route {
    const Transition* source;
    int to;
    std::vector<int> parameters;  // one for each condition
  };

  struct Node {
    const State* source;
    std::vector<Route> routes;
    std::vector<int> targets;  // one for each track
  };

  struct Layer {
    std::vector<Node> nodes;
    std::vector<Route> fromAny;
  };

  struct Target {
    std::string name;
    unsigned channels = 0;  // a bit for each channel that any clip moves; the others are left to the game

    bool Moves(Channel channel) const { return channels >> static_cast<int>(channel) & 1; }
  };

  explicit CompiledController(std::vector<AnimatorLayer> sourceLayers);
  CompiledController(const CompiledController&) = delete;

  const std::vector<AnimatorLayer> source;
  std::vector<Layer> layers;
  std::vector<std::string> parameters;
  std::vector<Target> targets;

 private:
  std::vector<Route> compile(const std::vector<Transition>& transitions, const AnimatorLayer& layer);
  int targetOf(const Track& track);
};

// The index of the first item whose name, as `nameOf` gives it, is `name`; or -1.
template <class Items, class NameOf = std::identity>
int IndexOfName(const Items& items, std::string_view name, NameOf nameOf = {}) {
  for (size_t i = 0; i < items.size(); ++i) {
    if (std::invoke(nameOf, items[i]) == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace engine

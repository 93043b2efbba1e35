// The shapes in which the SDK answers. Any of them may be left empty, and may run before its request returns.
#pragma once

#include <string>

#include "engine/base/Action.h"

namespace Nimbra {

using Text = const std::string&;

template <class T>
using Answer = std::function<void(const T&)>;
using Failure = Answer<std::string>;

// Holds a callback for a request that may be answered more than once.
template <class... Values>
class ActionHandler {
 public:
  explicit ActionHandler(std::function<void(Values...)> complete = {}) : Complete(std::move(complete)) {}

  void Invoke(Values... values, bool clear) {
    engine::Call(clear ? std::exchange(Complete, {}) : Complete, values...);
  }
  void Clear() { Complete = nullptr; }

  std::function<void(Values...)> Complete;
};

}  // namespace Nimbra

// Callbacks and lists of listeners.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

using Action = std::function<void()>;

// Calls a copy of `callback`, if it is set, so that it may clear or replace itself.
template <class... Parameters, class... Arguments>
void Call(const std::function<void(Parameters...)>& callback, Arguments&&... arguments) {
  if (const auto copy = callback) copy(std::forward<Arguments>(arguments)...);
}

// Holds a component's run-time state that a clone should start without.
template <class T>
struct NotCloned : T {
  using T::operator=;

  NotCloned() = default;
  NotCloned(const NotCloned&) : T() {}
  NotCloned& operator=(const NotCloned&) = delete;
};

// What a widget tells its listeners. They may add and remove listeners meanwhile; a clone has none.
template <class... Values>
class Event {
 public:
  using Listener = std::function<void(Values...)>;

  // Returns a ticket for Remove().
  int Add(Listener listener) {
    listeners.emplace_back(++lastTicket, std::move(listener));
    return lastTicket;
  }
  void Remove(int ticket) {
    std::erase_if(listeners, [ticket](const auto& entry) { return entry.first == ticket; });
  }
  void Clear() { listeners.clear(); }
  bool IsEmpty() const { return listeners.empty(); }

  void Raise(Values... values) const {
    for (const List snapshot = listeners; const auto& entry : snapshot) entry.second(values...);
  }

 private:
  using List = std::vector<std::pair<int, Listener>>;

  NotCloned<List> listeners;
  int lastTicket = 0;
};

}  // namespace engine

using engine::Action;

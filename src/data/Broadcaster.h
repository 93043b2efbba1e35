// The channel on which the game's events travel. A publisher keeps the MIC and hands out its Broadcaster:
//
//   Broadcaster<int>& OnLevelUp() { return onLevelUpMIC.Broadcaster(); }
//   Broadcaster<int>::MIC onLevelUpMIC;      // onLevelUpMIC.Say(7);
//
// Broadcaster<> carries no value. A copy of a MIC, as in a cloned component, has no listeners.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Action.h"

template <class... Values>
class Broadcaster {
 public:
  using Handler = std::function<void(Values...)>;
  class MIC;

  Broadcaster(const Broadcaster&) = delete;
  Broadcaster& operator=(const Broadcaster&) = delete;

  // Calling the returned action ends the subscription; dropping it does not. It may outlive the channel.
  Action Subscribe(Handler handler) { return add(std::make_shared<Handler>(std::move(handler))); }

  // The subscription ends just before the handler first runs.
  Action SubscribeOnce(Handler handler) {
    auto entry = std::make_shared<Handler>();
    Action canceler = add(entry);
    *entry = [canceler, handler = std::move(handler)](Values... values) {
      canceler();
      handler(values...);
    };
    return canceler;
  }

 private:
  using List = std::vector<std::shared_ptr<Handler>>;

  constexpr Broadcaster() = default;

  Action add(const std::shared_ptr<Handler>& entry) {
    if (!handlers) handlers = std::make_shared<List>();
    handlers->push_back(entry);
    return [weakList = std::weak_ptr(handlers), weakEntry = std::weak_ptr(entry)] {
      if (auto list = weakList.lock()) std::erase(*list, weakEntry.lock());
    };
  }

  std::shared_ptr<List> handlers;  // made for the first listener: most channels never get one
};

template <class... Values>
class Broadcaster<Values...>::MIC {
 public:
  constexpr MIC() = default;
  MIC(const MIC&) {}
  MIC& operator=(const MIC&) = delete;

  ::Broadcaster<Values...>& Broadcaster() { return channel; }

  // Walks a snapshot: a handler removed meanwhile still runs, and one added waits for the next value.
  // A handler's exception reaches the caller, and the handlers after it miss this value.
  void Say(Values... values) const {
    if (!channel.handlers) return;
    for (const List snapshot = *channel.handlers; const auto& handler : snapshot) (*handler)(values...);
  }

 private:
  ::Broadcaster<Values...> channel;
};

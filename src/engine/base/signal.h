#pragma once

#include <functional>
#include <vector>

#include "engine/base/lifetime.h"

namespace brisolt {

/// An event with any number of listeners. Nobody unsubscribes: a listener goes when its owner's lifetime ends.
template <typename... Args>
class Signal {
 public:
  void listen(Lifetime owner, std::function<void(Args...)> listener) {
    std::erase_if(listeners_, [](const Listener& each) { return !each.owner.alive(); });
    listeners_.push_back({std::move(owner), std::move(listener)});
  }

  /// Listeners added meanwhile hear the next event, not this one.
  void emit(Args... args) const {
    for (const Listener& each : std::vector(listeners_)) {
      if (each.owner.alive()) each.callback(args...);
    }
  }

 private:
  struct Listener {
    Lifetime owner;
    std::function<void(Args...)> callback;
  };
  std::vector<Listener> listeners_;
};

}  // namespace brisolt

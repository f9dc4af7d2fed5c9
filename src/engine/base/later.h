#pragma once

#include <utility>
#include <vector>

#include "engine/base/lifetime.h"

namespace brisolt {

/// Callbacks that must not run inside the call that caused them.
class Later {
 public:
  template <typename Signature, typename... Args>
  void post(std::function<Signature> callback, Args... args) {
    if (callback) waiting_.push_back([callback = std::move(callback), args...] { callback(args...); });
  }

  /// What is posted meanwhile waits for the next run.
  void run() {
    for (const Action& action : std::exchange(waiting_, {})) action();
  }

 private:
  std::vector<Action> waiting_;
};

}  // namespace brisolt

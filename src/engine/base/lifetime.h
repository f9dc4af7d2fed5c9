#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace brisolt {

using Action = std::function<void()>;

/// Runs an action that may have been left out. It runs on a copy, so it may replace or destroy the original.
template <typename Signature, typename... Args>
void call(std::function<Signature> action, Args&&... args) {
  if (action) action(std::forward<Args>(args)...);
}

/// Tells whether something is still going on: one opening of a screen, one sign-in. A default one has already ended.
class Lifetime {
 public:
  Lifetime() = default;
  explicit Lifetime(std::weak_ptr<const void> token) : token_(std::move(token)) {}

  bool alive() const { return !token_.expired(); }
  /// Whether both tell of one and the same thing, ended or not.
  bool same(const Lifetime& other) const {
    return !token_.owner_before(other.token_) && !other.token_.owner_before(token_);
  }

  /// Wraps a callback so that it does nothing once this lifetime has ended.
  template <typename Callback>
  auto guard(Callback callback) const {
    return [lifetime = *this, callback = std::move(callback)](auto&&... args) {
      if (lifetime.alive()) callback(std::forward<decltype(args)>(args)...);
    };
  }

 private:
  std::weak_ptr<const void> token_;
};

}  // namespace brisolt

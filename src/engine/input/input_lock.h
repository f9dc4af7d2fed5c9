#pragma once

#include <memory>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/time/scope.h"

namespace brisolt {

/// Input that a control ignores while anybody holds the lock: a tutorial step, a box, a request in flight, a panel.
/// Each hold lasts only as long as its owner, so no way out of the owner's work, however it ends, leaves the lock up,
/// and several owners may hold one lock at once.
///
/// A hold also ends with the run of the scope that the lock is bound to, in the game the player's session: a logout
/// lifts every lock that was taken before it.
class InputLock {
 public:
  /// What ends when the last copy of it goes. Captured by a reply's callback, it lifts its lock however the request
  /// ends: answered, refused, failed, timed out or dropped at a logout.
  class Token {
   public:
    Token() = default;
    Lifetime lifetime() const { return Lifetime(token_); }
    /// Lifts the hold at once, for every copy. The lock must still be there.
    void release();

   private:
    friend class InputLock;
    std::shared_ptr<const void> token_;
    InputLock* lock_ = nullptr;
  };

  explicit InputLock(const Scope& bound) : bound_(&bound) {}
  InputLock(const InputLock&) = delete;
  InputLock& operator=(const InputLock&) = delete;

  /// Whether nobody holds it, so that the input it gates may act.
  bool free() const;
  explicit operator bool() const { return free(); }

  /// Holds the lock until `owner` ends, or until it is released for that owner. One owner holds at most once.
  void hold(const Lifetime& owner);
  void hold(const Scope& owner) { hold(owner.lifetime()); }
  /// A hold that lasts as long as the token.
  [[nodiscard]] Token hold();
  /// For what a logout itself puts up, the loading overlay: the hold ends with its owner alone.
  void hold_past_logout(const Lifetime& owner);
  void release(const Lifetime& owner);
  void release(const Scope& owner) { release(owner.lifetime()); }
  /// Holds for `owner` while `locked`, and releases otherwise: for a module that switches another's input.
  void set(const Scope& owner, bool locked);

 private:
  struct Hold {
    Lifetime owner;
    Lifetime bound;  ///< A default one for a hold past logout.
    bool bound_to_run = true;
  };

  static bool alive(const Hold& hold) { return hold.owner.alive() && (!hold.bound_to_run || hold.bound.alive()); }
  void add(const Lifetime& owner, bool bound_to_run);
  void prune() const;

  const Scope* bound_;
  mutable std::vector<Hold> holds_;
};

}  // namespace brisolt

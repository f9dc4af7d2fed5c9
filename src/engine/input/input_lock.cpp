/*
 * Keeps a list of holds and counts as free when none of them is live. A hold whose owner or bound
 * run has ended stays in the list until the next query or the next hold prunes it.
 */
#include "engine/input/input_lock.h"

#include <algorithm>

namespace brisolt {

bool InputLock::free() const {
  prune();
  return holds_.empty();
}

void InputLock::hold(const Lifetime& owner) { add(owner, true); }

void InputLock::Token::release() {
  if (lock_ && token_) lock_->release(lifetime());
  token_.reset();
}

// The token's own allocation serves as the owner, so the hold lasts until the last copy of the
// token goes.
InputLock::Token InputLock::hold() {
  Token token;
  token.token_ = std::make_shared<char>();
  token.lock_ = this;
  add(token.lifetime(), true);
  return token;
}

void InputLock::hold_past_logout(const Lifetime& owner) { add(owner, false); }

void InputLock::release(const Lifetime& owner) {
  std::erase_if(holds_, [&](const Hold& each) { return each.owner.same(owner); });
}

void InputLock::set(const Scope& owner, bool locked) { locked ? hold(owner) : release(owner); }

void InputLock::add(const Lifetime& owner, bool bound_to_run) {
  prune();
  if (!owner.alive()) return;
  // A second hold by one owner replaces the first, so that one release lifts it.
  release(owner);
  holds_.push_back({.owner = owner, .bound = bound_->lifetime(), .bound_to_run = bound_to_run});
  // Where the bound scope has no live run, the new hold would be dead from the start, so it goes
  // at once.
  if (bound_to_run && !holds_.back().bound.alive()) holds_.pop_back();
}

void InputLock::prune() const {
  std::erase_if(holds_, [](const Hold& each) { return !alive(each); });
}

}  // namespace brisolt

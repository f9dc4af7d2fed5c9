#pragma once

#include <functional>
#include <memory>

namespace brisolt {

class Scope;

/// A refresh that the server's notices may ask for faster than it answers: one is on the wire at a time, and all that
/// ask for it meanwhile make a single one more, which leaves on the turn after the first is over. A logout forgets the
/// one that waits.
class MergedRefresh {
 public:
  /// What the refresh keeps until its reply is dealt with, captured by the reply's callback: once its last copy goes,
  /// however the request ended (answered, failed or dropped at a logout), the refresh is over.
  using Ticket = std::shared_ptr<const void>;
  using Start = std::function<void(Ticket)>;

  /// `session` is the player's, whose end forgets the waiting refresh; `turns` starts it, and ends with its owner.
  MergedRefresh(const Scope& session, Scope& turns);

  void ask(Start start);

 private:
  struct State;
  static void launch(const std::shared_ptr<State>& state, Start start);
  static void over(const std::weak_ptr<State>& state);

  std::shared_ptr<State> state_;
};

}  // namespace brisolt

#include "core/net/merged_refresh.h"

#include "engine/base/lifetime.h"
#include "engine/time/scope.h"

namespace brisolt {

struct MergedRefresh::State {
  const Scope& session;
  Scope& turns;
  std::weak_ptr<const void> on_wire;
  Lifetime on_wire_session;
  Start waiting;
  Lifetime waiting_session;
};

MergedRefresh::MergedRefresh(const Scope& session, Scope& turns)
    : state_(std::make_shared<State>(State{.session = session, .turns = turns})) {}

void MergedRefresh::ask(Start start) {
  // One that is still on the wire for an ended session will be dropped, and no longer counts.
  if (state_->on_wire.expired() || !state_->on_wire_session.alive()) return launch(state_, std::move(start));
  state_->waiting = std::move(start);
  state_->waiting_session = state_->session.lifetime();
}

void MergedRefresh::launch(const std::shared_ptr<State>& state, Start start) {
  const Ticket ticket(static_cast<const void*>(nullptr), [owner = std::weak_ptr(state)](const void*) { over(owner); });
  state->on_wire = ticket;
  state->on_wire_session = state->session.lifetime();
  start(ticket);
}

void MergedRefresh::over(const std::weak_ptr<State>& owner) {
  const auto state = owner.lock();
  if (!state || !state->waiting) return;
  // Not from here: the ticket goes while the network or a callback is still at work.
  state->turns.after(0, [owner] {
    const auto state = owner.lock();
    if (!state || !state->waiting || !state->on_wire.expired()) return;
    Start next = std::exchange(state->waiting, {});
    if (state->waiting_session.alive()) launch(state, std::move(next));
  });
}

}  // namespace brisolt

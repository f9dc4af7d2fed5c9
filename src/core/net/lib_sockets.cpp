/*
 * Runs the socket to the game server by polling. Each cycle may write one queued command, then
 * reads what has come, decodes it and dispatches the messages one by one. Starting sends the
 * connect command and keeps the load step, which the first message that settles it, or the time
 * limit, completes. Timers and callbacks hang on `scope`, so stopping the socket ends them
 * together with the stream.
 */
#include "core/net/lib_sockets.h"

#include <numeric>

#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/helpers/record_printer.h"
#include "core/lib_connect.h"
#include "core/lib_exit_game.h"
#include "core/socket_handlers.h"
#include "core/state/config.h"
#include "core/state/settings.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/net/network.h"
#include "ui/kit/reg_message.h"

namespace brisolt {
namespace {

constexpr Millis connect_timeout = 5000;
/// For the answer to the connect command, after which a silent channel counts as refused.
constexpr Millis first_message_limit = 15'000;
constexpr Millis poll_period = 50;
constexpr Millis lazy_step = 5;
constexpr std::size_t remembered_reads = 100;

void give_up(Game& game, RegMessage why) {
  game.libEXIT.start({.from = "libSockets: connection refused"});
  toast(game, why);
}

}  // namespace

Amount libSockets::Traffic::middle() const {
  // The empty case is taken out first, as it would divide by zero.
  return last.empty() ? 0 : std::accumulate(last.begin(), last.end(), Amount{0}) / std::ssize(last);
}

std::string libSockets::Traffic::info() const {
  return fmt::format("\tSum trafic: {}B\n\tCurrent middle speed: {}B/sec", ci_norm(summ), ci_norm(middle()));
}

libSockets::libSockets(Game& owner)
    : Component(owner), client(owner), server(std::make_unique<SocketHandlers>(owner)) {}

// Defined here because `SocketHandlers` is only declared in the header, and `unique_ptr` needs the
// full type to delete it.
libSockets::~libSockets() = default;

void libSockets::start_socket(const LoadStep& step) {
  // Clears the queue, decoder and load step of an earlier connection before any of them is filled
  // again.
  stop_socket();
  stream_ = game.engine.network.connect(game.ip_addr, game.settings.socket_port, connect_timeout);
  if (!stream_) return give_up(game, RegMessage::no_connection);
  load_step_ = step;
  stream_->write(command_text("connect", JsonObject().set("did", game.CONFIG.did)));
  scope.every(poll_period, [this] { game.settings.IS_LAZY_LOAD ? poll_in_steps() : poll(); });
  // Does nothing when a message has already completed the load step.
  scope.after(first_message_limit, [this] { finish_load_step(false); });
}

void libSockets::stop_socket() {
  // Ends the polling and the time limit before the stream goes, since `poll` uses `stream_`
  // without a check. It also ends the lifetime that `take_in` watches.
  scope.restart();
  stream_.reset();
  decoder_ = {};
  stack_.clear();
  load_step_.reset();
  is_connect_ = false;
}

void libSockets::send(std::string command) {
  if (is_open()) stack_.push_back(std::move(command));
}

void libSockets::poll() {
  write_next();
  take_in(stream_->read());
}

void libSockets::poll_in_steps() {
  // Spreads one cycle over four short turns, so that writing, reading and decoding do not share
  // one. The chunk is shared because it must last from step 2 to step 4.
  scope.repeat(lazy_step, 4, [this, chunk = std::make_shared<std::string>()](int step) {
    if (step == 1) write_next();
    if (step == 2) *chunk = stream_->read();
    if (step == 4) take_in(*chunk);
  });
}

/// Commands have no frame, so the server tells them apart by the pause: one leaves only after a cycle without traffic.
void libSockets::write_next() {
  // After traffic in cycle 10, cycle 11 gives a difference of 1 and waits; cycle 12 gives 2 and
  // may write. The counter moves on even when the queue is empty.
  if (++current_quant_ - last_quant_ < 2 || stack_.empty()) return;
  stream_->write(stack_.front());
  stack_.pop_front();
  last_quant_ = current_quant_;
}

void libSockets::take_in(const std::string& chunk) {
  if (!chunk.empty()) {
    last_quant_ = current_quant_;
    trafic.summ += std::ssize(chunk);
    trafic.last.push_back(std::ssize(chunk));
    if (trafic.last.size() > remembered_reads) trafic.last.pop_front();
  }

  // A handler may stop or restart the socket. The lifetime is taken beforehand, so that the
  // remaining messages of the old connection are dropped and `stream_` is not touched after it was
  // reset.
  const Lifetime channel = scope.lifetime();
  for (const Json& message : decoder_.feed(chunk)) {
    if (channel.alive()) dispatch(message);
  }
  if (channel.alive() && stream_->closed()) game.libEXIT.start({.from = "libSockets: closed"});
}

void libSockets::dispatch(const Json& message) {
  if (!message.is_object() && !message.is_list()) {
    logging::warning("BAD DATA: {}", pt(message));
    return finish_load_step(false);
  }
  const Reply push{.json = message};
  if (push.get<std::string>("action") == "connect") return take_connect_reply(push);
  // A message without an action is passed over and leaves the load step waiting.
  if (!message["action"]) return;
  server->handle(push);
  finish_load_step(true);
}

void libSockets::take_connect_reply(const Reply& reply) {
  // `connection_enable` is asked only for a reply that succeeded, and both must agree.
  if (reply.succeeded() && game.libCONNECT.connection_enable(reply)) is_connect_ = true;
  if (load_step_) return finish_load_step(is_connect_);
  // An earlier message has completed the load step, but there is no playing without a castle.
  if (!is_connect_) give_up(game, RegMessage::refused);
}

void libSockets::finish_load_step(bool succeeded) {
  // The step is taken out before it is called: a second call finds nothing, and a callback that
  // starts the socket again keeps its new step.
  if (const auto step = std::exchange(load_step_, std::nullopt)) call(succeeded ? step->success : step->failed);
}

}  // namespace brisolt

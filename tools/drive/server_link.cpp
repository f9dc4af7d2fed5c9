/*
 * Runs a server in this process and carries bytes between it and its clients, all on one thread.
 * HTTP requests are played to their end one at a time. Socket bytes wait in a `Line`, which the
 * client's side shares, until a turn moves them to or from the real stream. A tally of what was
 * sent and read is held against the server's own counters to tell when nothing is left on the way.
 */
#include "drive/server_link.h"

#include <thread>

#include "drive/failure.h"
#include "server/server.h"

namespace brisolt::drive {
namespace {

constexpr const char* loopback = "127.0.0.1";
/// Real time. It only turns a hang into a failure with a reason.
constexpr Millis watchdog = 60'000;

}  // namespace

ServerLink::ServerLink(DriverOptions options, Settings settings, std::filesystem::path folder, const Clock& clock)
    : options_(options), settings_(std::move(settings)), folder_(std::move(folder)), clock_(clock) {
  // Port 0 lets the system pick free ports, so several links can run side by side. The real
  // numbers are asked of the server once it runs.
  settings_.port = settings_.socket_port = 0;
}

// Defined here, where `server::Server` is a complete type; the header only declares it, and
// `unique_ptr` could not delete it there.
ServerLink::~ServerLink() = default;

void ServerLink::start() {
  stop();
  const auto start = options_.start == Start::veteran ? server::Start::veteran : server::Start::beginner;
  server_ = std::make_unique<server::Server>(
      server::ServerOptions{.settings = settings_, .data_dir = folder_, .start = start, .seed = options_.seed}, clock_);
  network_ = make_network(clock_);
}

void ServerLink::stop() {
  server_.reset();
  // The client's side may still hold the line, and this flag is how it learns that the connection
  // is gone.
  for (const Connection& connection : connections_) connection.line->open = false;
  connections_.clear();
  // A new server counts from nothing, so the tally has to as well.
  tally_ = {};
}

server::Server& ServerLink::server() {
  if (!server_) throw Failure("no server is running");
  return *server_;
}

HttpResponse ServerLink::exchange(HttpRequest request) {
  if (!server_) return {};
  request.url = fmt::format("http://{}:{}{}", loopback, server_->http_port(), request.url);
  // Shared with the callback, which may outlive this call if the wait below throws.
  const auto response = std::make_shared<std::optional<HttpResponse>>();
  network_->request(std::move(request), [response](const HttpResponse& answer) { *response = answer; });
  spin_until("an answer", [&] {
    network_->poll();
    return response->has_value();
  });
  // Whether the server has had a turn since it answered is chance, so it gets one.
  poll();
  return std::move(**response);
}

std::shared_ptr<Line> ServerLink::connect() {
  auto stream = server_ ? network_->connect(loopback, server_->socket_port(), watchdog) : nullptr;
  if (!stream) return nullptr;
  // Counted only when a stream was made. The next `settle` then waits until the server has
  // accepted it.
  ++tally_.connected;
  return connections_.emplace_back(Connection{std::make_shared<Line>(), std::move(stream)}).line;
}

void ServerLink::poll() {
  if (server_) server_->poll();
  settle();
}

void ServerLink::settle() {
  if (!server_) return;
  // Goes before `drop_closed`, so what a client wrote just before it closed is still sent.
  write_out();
  bool bytes_lost = drop_closed();
  if (!bytes_lost && counts_agree(false)) return;

  spin_until("the sockets to come to rest", [&] {
    read_in();
    bytes_lost |= drop_closed();
    return counts_agree(bytes_lost);
  });
  const auto traffic = server_->traffic();
  // Bytes lost with a closed connection would keep the two counts apart for good, so the tally
  // starts afresh from the server's figures.
  tally_.written = traffic.bytes_received;
  tally_.read = traffic.bytes_sent;
}

void ServerLink::write_out() {
  for (const auto& [line, stream] : connections_) {
    if (line->to_server.empty()) continue;
    tally_.written += line->to_server.size();
    stream->write(std::exchange(line->to_server, {}));
  }
}

void ServerLink::read_in() {
  for (const auto& [line, stream] : connections_) {
    const std::string bytes = stream->read();
    tally_.read += bytes.size();
    line->to_client += bytes;
    // Looked at after the read, so the last bytes of a closing stream still reach the line.
    if (stream->closed()) line->open = false;
  }
}

bool ServerLink::drop_closed() {
  return std::erase_if(connections_, [](const Connection& each) { return !each.line->open; }) > 0;
}

// A connection that closes takes its unread bytes along, and then only the connections can be counted.
bool ServerLink::counts_agree(bool bytes_lost) const {
  // If a client writes 10 bytes, `written` is 10 while the server has received 0, so they
  // disagree. Once the server has taken them and sent 6 back, they disagree until `read` is 6 too.
  const auto traffic = server_->traffic();
  const bool bytes_agree = traffic.bytes_received >= tally_.written && tally_.read >= traffic.bytes_sent;
  return traffic.accepted == tally_.connected && traffic.open == connections_.size() && (bytes_lost || bytes_agree);
}

void ServerLink::spin_until(std::string_view what, const std::function<bool()>& done) {
  // The virtual clock stands still during the wait, so only a real one can end it. The server is
  // polled before each check, since nobody else gives it a turn.
  const SystemClock real;
  const Millis deadline = real.steady() + watchdog;
  for (server_->poll(); !done(); server_->poll()) {
    if (real.steady() > deadline) throw Failure("the server hangs: waited in vain for {}", what);
    std::this_thread::yield();
  }
}

}  // namespace brisolt::drive

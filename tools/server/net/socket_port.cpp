#include "server/net/socket_port.h"

#include <fmt/format.h>
#include <poll.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "server/net/loopback.h"
#include "server/net/port_taken.h"

namespace brisolt::server {
namespace {

using asio::ip::tcp;

/// A peer that leaves this much unread has stopped listening.
constexpr std::size_t longest_backlog = 4 << 20;
constexpr std::size_t most_bytes_per_read = 16 << 10;

struct Connection {
  tcp::socket socket;
  std::string backlog;
  bool has_news = false;  ///< Whether something has arrived, or the connection has ended.

  void flush() {
    if (backlog.empty()) return;
    asio::error_code noticed_by_the_next_read;
    backlog.erase(0, socket.write_some(asio::buffer(backlog), noticed_by_the_next_read));
  }
};

}  // namespace

struct SocketPort::Sockets {
  asio::io_context context;
  tcp::acceptor acceptor{context};
  std::map<ConnectionId, Connection> connections;
  std::vector<pollfd> looked_at;
  Traffic traffic;
};

SocketPort::SocketPort(int port) : sockets_(std::make_unique<Sockets>()) {
  try {
    const tcp::endpoint endpoint(asio::ip::make_address(loopback), static_cast<asio::ip::port_type>(port));
    sockets_->acceptor = tcp::acceptor(sockets_->context, endpoint);
    sockets_->acceptor.non_blocking(true);
  } catch (const asio::system_error& error) {
    if (error.code() == asio::error::address_in_use) throw PortTaken(PortRole::socket, port);
    throw std::runtime_error(fmt::format("cannot listen on the socket port {}: {}", port, error.code().message()));
  }
}

SocketPort::~SocketPort() = default;

int SocketPort::port() const { return sockets_->acceptor.local_endpoint().port(); }

Traffic SocketPort::traffic() const {
  Traffic traffic = sockets_->traffic;
  traffic.open = sockets_->connections.size();
  return traffic;
}

std::optional<ConnectionId> SocketPort::accept() {
  asio::error_code error;
  tcp::socket socket = sockets_->acceptor.accept(error);
  if (!error) socket.non_blocking(true, error);
  if (!error) socket.set_option(tcp::no_delay(true), error);
  if (error) return {};
  const ConnectionId id = ++sockets_->traffic.accepted;
  sockets_->connections.emplace(id, Connection{.socket = std::move(socket), .has_news = true});
  return id;
}

void SocketPort::look() {
  std::vector<pollfd>& looked_at = sockets_->looked_at;
  looked_at.clear();
  for (auto& [id, connection] : sockets_->connections) {
    looked_at.push_back({.fd = connection.socket.native_handle(), .events = POLLIN});
  }
  if (::poll(looked_at.data(), looked_at.size(), 0) < 0) {
    // Each is read, as though all had news.
    for (pollfd& each : looked_at) each.revents = POLLIN;
  }
  auto each = looked_at.begin();
  for (auto& [id, connection] : sockets_->connections) connection.has_news = (each++)->revents != 0;
}

std::optional<std::string> SocketPort::read(ConnectionId id) {
  Connection& connection = sockets_->connections.at(id);
  connection.flush();
  if (connection.backlog.size() > longest_backlog) return {};
  if (!std::exchange(connection.has_news, false)) return std::string();

  char bytes[most_bytes_per_read];
  asio::error_code error;
  const std::size_t count = connection.socket.read_some(asio::buffer(bytes), error);
  if (error && error != asio::error::would_block) return {};
  sockets_->traffic.bytes_received += count;
  return std::string(bytes, count);
}

void SocketPort::write(ConnectionId id, std::string_view bytes) {
  Connection& connection = sockets_->connections.at(id);
  connection.backlog += bytes;
  sockets_->traffic.bytes_sent += bytes.size();
  connection.flush();
}

void SocketPort::close(ConnectionId id) { sockets_->connections.erase(id); }

}  // namespace brisolt::server

#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "server/server.h"

namespace brisolt::server {

using ConnectionId = std::size_t;

/// TCP connections on loopback. No call waits.
class SocketPort {
 public:
  /// Port 0 takes any free one. Throws `PortTaken` when something else listens there, and `std::runtime_error` when the
  /// port cannot be had otherwise.
  explicit SocketPort(int port);
  ~SocketPort();

  int port() const;
  Traffic traffic() const;

  /// The next connection that waits to be let in.
  std::optional<ConnectionId> accept();
  /// Finds the connections that something has arrived on, or that have ended, in one call for all: only those are
  /// read, so that a poll costs little however many connections are idle.
  void look();
  /// What has arrived by the last `look`, which may be nothing; absent once the connection has ended.
  std::optional<std::string> read(ConnectionId id);
  /// What the peer cannot take yet is kept, and goes out with later calls of `read`.
  void write(ConnectionId id, std::string_view bytes);
  void close(ConnectionId id);

 private:
  struct Sockets;
  std::unique_ptr<Sockets> sockets_;
};

}  // namespace brisolt::server

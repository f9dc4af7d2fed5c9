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
  /// What has arrived, which may be nothing yet; absent once the connection has ended.
  std::optional<std::string> read(ConnectionId id);
  /// What the peer cannot take yet is kept, and goes out with later calls of `read`.
  void write(ConnectionId id, std::string_view bytes);
  void close(ConnectionId id);

 private:
  struct Sockets;
  std::unique_ptr<Sockets> sockets_;
};

}  // namespace brisolt::server

#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/state/settings.h"
#include "engine/base/clock.h"

namespace brisolt::server {

struct Realm;

/// What a new account begins as: with a bare town, or in the middle of the game.
enum class Start { beginner, veteran };

struct ServerOptions {
  Settings settings;  ///< A port of 0 stands for any free one.
  std::filesystem::path data_dir;
  Start start = Start::beginner;
  std::uint64_t seed = 1;
};

/// What has passed through the socket port, so that a caller can tell when nothing is in flight.
struct Traffic {
  std::size_t accepted = 0;
  std::size_t bytes_received = 0;  ///< Read and handled.
  std::size_t bytes_sent = 0;      ///< Without the pushes that still wait for their turn.
  std::size_t open = 0;            ///< Connections at this moment.
};

/// The local game server, on loopback. It answers HTTP by itself; everything else happens in `poll`.
class Server {
 public:
  /// Listens on return. Throws `PortTaken` when a port is taken, and `std::runtime_error` when a port cannot be had
  /// otherwise, the saved world is unreadable or another server has the same folder open.
  Server(ServerOptions options, const Clock& clock);
  /// Answers every request that has reached the HTTP port, then saves the world unless the disk has refused a change
  /// (see `failure`).
  ~Server();

  int http_port() const;
  int socket_port() const;

  /// Moves the world on to the clock's time, obeys the commands that have come and writes the pushes that are due.
  /// It never waits.
  void poll();
  /// Once the disk has refused to keep a change, why, in one line: the server then refuses every request, every
  /// change that it answered as saved is on the disk, none that it refused is, and it must end without saving.
  std::optional<std::string> failure() const;
  Traffic traffic() const;

  /// The whole state, for tests. Use it only while no request is under way.
  Realm& realm();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace brisolt::server

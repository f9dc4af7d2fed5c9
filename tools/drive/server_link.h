#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "drive/options.h"
#include "engine/net/network.h"

namespace brisolt::server {
class Server;
}

namespace brisolt::drive {

/// One client's connection to the socket port. The link carries its bytes between turns.
struct Line {
  std::string to_server;
  std::string to_client;
  bool open = true;  ///< Either end may clear it.
};

/// Runs the server and talks to it over real sockets, while the virtual clock stands still.
///
/// Nothing is ever under way when a call returns. Requests go one at a time, and bytes are counted at both ends until
/// the counts agree, so no result depends on how the machine schedules anything.
class ServerLink {
 public:
  ServerLink(DriverOptions options, Settings settings, std::filesystem::path folder, const Clock& clock);
  ~ServerLink();

  void start();
  void stop();
  server::Server& server();

  /// The request's `url` is only its path.
  HttpResponse exchange(HttpRequest request);
  /// Null while the server is stopped.
  std::shared_ptr<Line> connect();

  /// Gives the server its turn, and settles.
  void poll();
  /// Carries everything that either end has written.
  void settle();

 private:
  struct Connection {
    std::shared_ptr<Line> line;
    std::unique_ptr<TcpStream> stream;
  };

  /// What the server's counters will read once it has caught up with us, and we with it.
  struct Tally {
    std::size_t connected = 0;
    std::size_t written = 0;
    std::size_t read = 0;
  };

  void write_out();
  void read_in();
  bool drop_closed();
  bool counts_agree(bool bytes_lost) const;
  void spin_until(std::string_view what, const std::function<bool()>& done);

  DriverOptions options_;
  Settings settings_;
  std::filesystem::path folder_;
  const Clock& clock_;
  std::unique_ptr<server::Server> server_;
  std::unique_ptr<Network> network_;
  std::vector<Connection> connections_;
  Tally tally_;
};

}  // namespace brisolt::drive

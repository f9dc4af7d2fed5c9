#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <string>

#include "server/net/command_splitter.h"
#include "server/net/socket_port.h"
#include "server/realm.h"

namespace brisolt::server {

/// The clients on the socket port: who each one is, what it looks at, and what it has yet to be told. A connection that
/// is no player's a few seconds after it began is closed, and one more than `most_links` closes the oldest such
/// connection at once, so that idle connections take neither all the descriptors nor the room of those that connect.
class Links {
 public:
  Links(Realm& realm, SocketPort& port, std::size_t most_links) : realm_(realm), port_(port), most_links_(most_links) {}

  /// Lets new clients in and obeys what has arrived.
  void receive();
  /// Writes to each client at most one message.
  void send();

 private:
  struct Waiting {
    Millis due = 0;
    std::string message;
  };
  struct Link {
    CommandSplitter splitter;
    Id player = 0;  ///< 0 until it has connected.
    Millis accepted_at = 0;
    Bounds zone;
    std::deque<Waiting> queue;
    Millis quiet_until = 0;
    Millis last_tick = 0;
    Millis next_tick = 0;
  };

  void obey(Link& link, const Json& command);
  void connect(Link& link, const Json& data);
  void scroll_to(Link& link, const Json& data);
  void sort_outbox();
  /// Empty when nothing is due.
  std::string next_message(Link& link);
  void note_who_is_online();
  /// Closes the oldest connection that is no player's.
  void make_room();

  Realm& realm_;
  SocketPort& port_;
  std::size_t most_links_;
  std::map<ConnectionId, Link> links_;
};

}  // namespace brisolt::server

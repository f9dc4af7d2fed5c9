#pragma once

#include <deque>
#include <map>
#include <string>

#include "server/net/command_splitter.h"
#include "server/net/socket_port.h"
#include "server/realm.h"

namespace brisolt::server {

/// The clients on the socket port: who each one is, what it looks at, and what it has yet to be told.
class Links {
 public:
  Links(Realm& realm, SocketPort& port) : realm_(realm), port_(port) {}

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

  Realm& realm_;
  SocketPort& port_;
  std::map<ConnectionId, Link> links_;
};

}  // namespace brisolt::server

#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/reference.h"
#include "engine/base/random.h"
#include "server/durations.h"
#include "server/server.h"
#include "server/state/world.h"

namespace brisolt::server {

struct Push {
  Id player = 0;
  std::string message;
};

/// The world and all that its rules need. One thread at a time works on it.
struct Realm {
  const ServerOptions options;
  const Clock& clock;
  const Reference& reference;
  Random random;
  World world;

  std::set<Id> online;       ///< The players with a socket.
  std::vector<Push> outbox;  ///< Waits for the next poll.

  Millis now() const { return clock.wall(); }
  Seconds now_seconds() const { return clock.wall_seconds(); }

  /// Sends a socket message, later than the reply that is being made. A player who is away misses it.
  void push(Id player, std::string_view action, JsonObject fields = {});
};

JsonObject success();
JsonObject refusal();
JsonObject refusal(int error);

}  // namespace brisolt::server

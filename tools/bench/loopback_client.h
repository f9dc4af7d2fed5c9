#pragma once

#include <string_view>

#include "engine/base/descriptor.h"

namespace brisolt::bench {

/// A connection to a port on loopback that gives up reading after `patience_seconds`; empty when nobody listens.
Descriptor connect_to(int port, int patience_seconds = 10);
void send_all(const Descriptor& socket, std::string_view bytes);

struct Exchange {
  double ms = 0;          ///< From connecting to the end of the answer, which the local server ends by closing.
  bool answered = false;  ///< With a status of 200, within the patience.
};

/// One request on a connection of its own.
Exchange exchange(int port, std::string_view request, int patience_seconds = 10);

}  // namespace brisolt::bench

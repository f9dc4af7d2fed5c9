#pragma once

#include "engine/net/network.h"

namespace brisolt {

/// What `Network::connect` does. The time-out is real time, since the game's clock stands still during the call.
std::unique_ptr<TcpStream> connect_tcp(const std::string& host, int port, Millis timeout);

}  // namespace brisolt

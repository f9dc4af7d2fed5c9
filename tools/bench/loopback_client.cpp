/*
 * Sends one HTTP request per connection to a port on this machine and times the whole exchange.
 * Reading goes on until the peer closes, so the clock covers connecting, sending and the complete
 * answer. A step that fails shows up as an unanswered exchange.
 */
#include "bench/loopback_client.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <chrono>
#include <string>

namespace brisolt::bench {

Descriptor connect_to(int port, int patience_seconds) {
  Descriptor socket(::socket(AF_INET, SOCK_STREAM, 0));
  const sockaddr_in address{AF_INET, htons(static_cast<in_port_t>(port)), {htonl(INADDR_LOOPBACK)}};
  if (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return Descriptor();
  const timeval patience{.tv_sec = patience_seconds, .tv_usec = 0};
  ::setsockopt(socket.get(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  // Without this, small writes could be held back for an acknowledgement, and that delay would
  // count as the server's.
  const int on = 1;
  ::setsockopt(socket.get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  return socket;
}

void send_all(const Descriptor& socket, std::string_view bytes) {
  while (!bytes.empty()) {
    // A peer that closed early gives an error here; by default the signal would end the process.
    const auto sent = ::send(socket.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
}

Exchange exchange(int port, std::string_view request, int patience_seconds) {
  const auto start = std::chrono::steady_clock::now();
  const Descriptor socket = connect_to(port, patience_seconds);
  if (socket) send_all(socket, request);
  std::string answer;
  char chunk[4096];
  ssize_t count = 0;
  while (socket && (count = ::recv(socket.get(), chunk, sizeof chunk, 0)) > 0) {
    answer.append(chunk, static_cast<std::size_t>(count));
  }
  // A receive that times out leaves -1 in `count`, so a partial answer fails even with a 200
  // status.
  return {.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
          .answered = socket && count == 0 && answer.starts_with("HTTP/1.1 200")};
}

}  // namespace brisolt::bench

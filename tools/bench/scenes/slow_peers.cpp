#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/scenes.h"
#include "engine/base/clock.h"
#include "engine/base/descriptor.h"
#include "engine/base/temporary_folder.h"
#include "server/server.h"

namespace brisolt::bench {
namespace {

constexpr int peer_count = 50;
constexpr int asked = 20;

Descriptor connect_to(int port) {
  Descriptor socket(::socket(AF_INET, SOCK_STREAM, 0));
  const sockaddr_in address{AF_INET, htons(static_cast<in_port_t>(port)), {htonl(INADDR_LOOPBACK)}};
  if (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return Descriptor();
  const timeval patience{.tv_sec = 10, .tv_usec = 0};
  ::setsockopt(socket.get(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  return socket;
}

void send_all(const Descriptor& socket, std::string_view bytes) {
  ::send(socket.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

/// The milliseconds from connecting to the whole answer of one ordinary request.
double ask_once(int port, const std::string& device_token) {
  const auto start = std::chrono::steady_clock::now();
  const Descriptor socket = connect_to(port);
  send_all(socket, "GET /api/mobile/auth/server HTTP/1.1\r\ndid: " + device_token + "\r\n\r\n");
  char chunk[4096];
  while (::recv(socket.get(), chunk, sizeof chunk, 0) > 0) {
  }
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

/// The local server while fifty peers have sent half a head and hang: how long an ordinary request waits.
Report slow_peers() {
  const TemporaryFolder folder;
  const SystemClock clock;
  server::ServerOptions options{.settings = {.port = 0, .socket_port = 0}, .data_dir = folder.path()};
  const std::string token = options.settings.device_token;
  server::Server local(std::move(options), clock);

  std::vector<Descriptor> hanging;
  for (int peer = 0; peer < peer_count; ++peer) {
    hanging.push_back(connect_to(local.http_port()));
    send_all(hanging.back(), "POST /api/mobile/users HTTP/1.1\r\nContent-Len");
  }
  std::vector<double> times;
  times.reserve(asked);
  for (int request = 0; request < asked; ++request) times.push_back(ask_once(local.http_port(), token));
  std::ranges::sort(times);
  return {{"slow_peers", peer_count}, {"answer_median_ms", times[asked / 2]}, {"answer_max_ms", times.back()}};
}

}  // namespace brisolt::bench

/*
 * Opens fifty connections that each stop in the middle of a request's head, then times twenty
 * complete requests, one after another, against the same server, and reports their median and
 * maximum.
 */
#include <algorithm>
#include <vector>

#include "bench/loopback_client.h"
#include "bench/scenes.h"
#include "engine/base/clock.h"
#include "engine/base/temporary_folder.h"
#include "server/server.h"

namespace brisolt::bench {
namespace {

constexpr int peer_count = 50;
constexpr int asked = 20;

}  // namespace

/// The local server while fifty peers have sent half a head and hang: how long an ordinary request waits.
Report slow_peers() {
  // Declared before the server that keeps its data here, so it is destroyed after it.
  const TemporaryFolder folder;
  const SystemClock clock;
  server::ServerOptions options{.settings = {.port = 0, .socket_port = 0}, .data_dir = folder.path()};
  // Copied now, because the options are moved into the server on the next line.
  const std::string token = options.settings.device_token;
  server::Server local(std::move(options), clock);

  std::vector<Descriptor> hanging;
  for (int peer = 0; peer < peer_count; ++peer) {
    hanging.push_back(connect_to(local.http_port()));
    send_all(hanging.back(), "POST /api/mobile/users HTTP/1.1\r\nContent-Len");
  }
  std::vector<double> times;
  times.reserve(asked);
  const std::string request = "GET /api/mobile/auth/server HTTP/1.1\r\ndid: " + token + "\r\n\r\n";
  for (int asking = 0; asking < asked; ++asking) times.push_back(exchange(local.http_port(), request).ms);
  std::ranges::sort(times);
  // With 20 sorted times, `asked / 2` is index 10, the upper of the two middle values.
  return {{"slow_peers", peer_count}, {"answer_median_ms", times[asked / 2]}, {"answer_max_ms", times.back()}};
}

}  // namespace brisolt::bench

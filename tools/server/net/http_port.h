#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/base/clock.h"

namespace brisolt::server {

struct HttpRequest {
  std::string method;
  std::string target;  ///< The path, still percent-encoded.
  std::string did;
  std::string body;
};

enum class HttpStatus {
  ok = 200,
  bad_request = 400,
  not_found = 404,
  wrong_method = 405,
  length_required = 411,
  too_large = 413,
};

struct HttpResponse {
  HttpStatus status = HttpStatus::ok;
  std::string json = R"({"success":0})";
};

/// How long and how large a request may be. A peer that is slower is dropped; one that sends more is refused.
struct HttpLimits {
  Millis head_time = 3000;  ///< From the connection to the end of the head.
  Millis body_time = 15'000;
  std::size_t longest_head = 16 << 10;
  std::size_t longest_body = 4 << 20;  ///< A photo is about a megabyte.
  /// Open at once. Those beyond wait to be let in until one ends, which each does within its time.
  std::size_t most_connections = 1000;
  /// How long a stop waits at most for the requests that have reached the port to come whole and be answered.
  Millis stop_time = 3000;
};

/// Serves HTTP on loopback, one request a connection. A slow peer costs memory, never a thread: connections are read on
/// one thread of their own, and complete requests answered on a few others. An answer may also be given later, from
/// any thread, so that one that waits for the disk holds no thread either. When the system has no descriptor left for
/// a new connection, the port tries again a little later, so that it never turns on the spot.
class HttpPort {
 public:
  /// Gives the answer; once.
  using Respond = std::function<void(HttpResponse)>;
  using Answer = std::function<void(const HttpRequest&, Respond)>;

  /// Port 0 takes any free one. Throws `PortTaken` when something else listens there, and `std::runtime_error` when the
  /// port cannot be had otherwise.
  HttpPort(int port, Answer answer, HttpLimits limits = {});
  /// Lets in the connections that wait already and then no more, and answers every request that has reached it, within
  /// `stop_time`: no peer that has reached the port is left without its answer.
  ~HttpPort();

  int port() const { return port_; }

 private:
  std::unique_ptr<struct HttpLoop> loop_;
  int port_ = 0;
  std::thread listener_;
};

}  // namespace brisolt::server

#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/clock.h"

namespace brisolt {

struct HttpRequest {
  std::string method = "GET";
  std::string url;  ///< Its path is sent as it stands.
  std::vector<std::pair<std::string, std::string>> headers;
  std::optional<std::string> body;
  Millis timeout = 30'000;
  std::size_t max_response_bytes = 32 << 20;  ///< A longer answer counts as none.
};

struct HttpResponse {
  int status = 0;  ///< 0 when no answer came.
  std::string body;
};

/// An open TCP connection with no-delay. No call waits. Destroying it closes it.
class TcpStream {
 public:
  virtual ~TcpStream() = default;

  /// What the system does not take now is kept, and leaves with a later call of either function.
  virtual void write(std::string_view bytes) = 0;
  /// Whatever has arrived.
  virtual std::string read() = 0;
  /// True once the peer has closed and all has been read, or after an error.
  virtual bool closed() const = 0;
};

class Network {
 public:
  virtual ~Network() = default;

  /// `on_response` runs exactly once, from a later `poll`. A request with a control character in its method or URL
  /// gets no answer; a header with one is left out.
  virtual void request(HttpRequest request, std::function<void(const HttpResponse&)> on_response) = 0;
  /// Waits until the peer accepts or refuses, but no longer than `timeout`. Null when it fails.
  virtual std::unique_ptr<TcpStream> connect(const std::string& host, int port, Millis timeout) = 0;

  /// Moves the requests on and delivers those that have ended.
  virtual void poll() = 0;
  virtual std::size_t pending_requests() const = 0;
};

/// The real network. Requests time out by the given clock.
std::unique_ptr<Network> make_network(const Clock& clock);

}  // namespace brisolt

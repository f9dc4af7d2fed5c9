#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace brisolt::server {

struct HttpRequest {
  std::string method;
  std::string target;  ///< The path, still percent-encoded.
  std::string did;
  std::string body;
};

enum class HttpStatus { ok = 200, not_found = 404, wrong_method = 405, too_large = 413 };

struct HttpResponse {
  HttpStatus status = HttpStatus::ok;
  std::string json = R"({"success":0})";
};

/// Serves HTTP on loopback. The answering function is called on threads of its own.
class HttpPort {
 public:
  using Answer = std::function<HttpResponse(const HttpRequest&)>;

  /// Port 0 takes any free one. Throws when the port cannot be had.
  HttpPort(int port, Answer answer);
  ~HttpPort();

  int port() const { return port_; }

 private:
  void bind(int port);

  std::unique_ptr<httplib::Server> server_;
  int port_ = 0;
  std::thread listener_;
};

}  // namespace brisolt::server

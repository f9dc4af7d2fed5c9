#include "server/net/http_port.h"

#include <fmt/format.h>
#include <httplib.h>

#include <stdexcept>

#include "server/net/loopback.h"

namespace brisolt::server {
namespace {

constexpr std::size_t longest_body = 4 << 20;
constexpr std::size_t thread_count = 4;

void write(const HttpResponse& answer, httplib::Response& response) {
  response.status = static_cast<int>(answer.status);
  response.set_content(answer.json, "application/json");
}

HttpRequest without_body(const httplib::Request& request) {
  return {.method = request.method, .target = request.target, .did = request.get_header_value("did")};
}

bool has_body(const httplib::Request& request) {
  return request.method == "POST" && !request.is_multipart_form_data() &&
         (request.has_header("Content-Length") || request.has_header("Transfer-Encoding"));
}

}  // namespace

HttpPort::HttpPort(int port, Answer answer) : server_(std::make_unique<httplib::Server>()) {
  using Handled = httplib::Server::HandlerResponse;
  server_->new_task_queue = [] { return new httplib::ThreadPool(thread_count); };
  // An idle connection would hold a thread, and with it the shutdown.
  server_->set_keep_alive_max_count(1);
  server_->set_tcp_nodelay(true);
  server_->set_pre_routing_handler([answer](const httplib::Request& request, httplib::Response& response) {
    if (has_body(request)) return Handled::Unhandled;
    write(answer(without_body(request)), response);
    return Handled::Handled;
  });
  // The library's own form reader stops at 8 KB, which a photo exceeds.
  server_->Post("[^]*", [answer](const httplib::Request& request, httplib::Response& response,
                                 const httplib::ContentReader& read_body) {
    HttpRequest whole = without_body(request);
    const bool complete = read_body(
        [&](const char* bytes, std::size_t count) { return whole.body.append(bytes, count).size() <= longest_body; });
    write(complete ? answer(whole) : HttpResponse{HttpStatus::too_large}, response);
  });

  bind(port);
  listener_ = std::thread([this] { server_->listen_after_bind(); });
  // A stop that came before this moment would be lost.
  while (!server_->is_running()) std::this_thread::yield();
}

HttpPort::~HttpPort() {
  server_->stop();
  listener_.join();
}

void HttpPort::bind(int port) {
  // By default the library would share the port with a server that already runs.
  server_->set_socket_options([](socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });
  if (port == 0) {
    port_ = server_->bind_to_any_port(loopback);
  } else if (server_->bind_to_port(loopback, port)) {
    port_ = port;
  }
  if (port_ <= 0) throw std::runtime_error(fmt::format("cannot listen on the HTTP port {}", port));
}

}  // namespace brisolt::server

#include "server/net/http_port.h"

#include <fmt/format.h>

#include <algorithm>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/read.hpp>
#include <asio/read_until.hpp>
#include <asio/steady_timer.hpp>
#include <asio/thread_pool.hpp>
#include <asio/write.hpp>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "server/net/loopback.h"
#include "server/net/port_taken.h"

namespace brisolt::server {
namespace {

using asio::ip::tcp;

constexpr std::size_t answering_threads = 4;
constexpr std::string_view head_end = "\r\n\r\n";

const char* reason(HttpStatus status) {
  switch (status) {
    case HttpStatus::ok: return "OK";
    case HttpStatus::bad_request: return "Bad Request";
    case HttpStatus::not_found: return "Not Found";
    case HttpStatus::wrong_method: return "Method Not Allowed";
    case HttpStatus::length_required: return "Length Required";
    case HttpStatus::too_large: return "Payload Too Large";
  }
  return "";
}

std::string lower(std::string_view text) {
  std::string lowered(text);
  std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lowered;
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

/// What the head says, or a status that refuses the request.
struct Head {
  HttpRequest request;
  std::size_t body_length = 0;
  std::optional<HttpStatus> refusal;
};

Head read_head(std::string_view text, const HttpLimits& limits) {
  Head head;
  const auto line_end = text.find("\r\n");
  const std::string_view first = text.substr(0, line_end);
  const auto space = first.find(' ');
  const auto second_space = first.find(' ', space + 1);
  if (space == std::string_view::npos || second_space == std::string_view::npos) {
    head.refusal = HttpStatus::bad_request;
    return head;
  }
  head.request.method = std::string(first.substr(0, space));
  head.request.target = std::string(first.substr(space + 1, second_space - space - 1));

  std::string_view rest = line_end == std::string_view::npos ? std::string_view() : text.substr(line_end + 2);
  while (!rest.empty()) {
    const auto end = rest.find("\r\n");
    const std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 2);
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    const std::string name = lower(trimmed(line.substr(0, colon)));
    const std::string_view value = trimmed(line.substr(colon + 1));
    if (name == "did") {
      head.request.did = std::string(value);
    } else if (name == "content-length") {
      const auto [end_of_number, error] = std::from_chars(value.data(), value.data() + value.size(), head.body_length);
      if (error != std::errc() || end_of_number != value.data() + value.size()) head.refusal = HttpStatus::bad_request;
    } else if (name == "transfer-encoding") {
      head.refusal = HttpStatus::length_required;
    }
  }
  if (head.body_length > limits.longest_body) head.refusal = HttpStatus::too_large;
  return head;
}

std::string response_text(const HttpResponse& response) {
  return fmt::format(
      "HTTP/1.1 {} {}\r\nContent-Type: application/json\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
      static_cast<int>(response.status), reason(response.status), response.json.size(), response.json);
}

}  // namespace

struct HttpLoop {
  HttpLoop(HttpPort::Answer how, HttpLimits within) : answer(std::move(how)), limits(within) {}

  asio::io_context context;
  tcp::acceptor acceptor{context};
  asio::thread_pool answering{answering_threads};
  HttpPort::Answer answer;
  HttpLimits limits;

  // The answers begun and not yet given or dropped.
  std::mutex mutex;
  std::condition_variable settled;
  std::size_t begun = 0;
};

/// Counts an answer as begun for as long as its `Respond` lives.
struct Pending {
  explicit Pending(HttpLoop& loop) : loop(loop) {
    const std::lock_guard lock(loop.mutex);
    ++loop.begun;
  }
  ~Pending() {
    const std::lock_guard lock(loop.mutex);
    if (--loop.begun == 0) loop.settled.notify_all();
  }
  Pending(const Pending&) = delete;
  Pending& operator=(const Pending&) = delete;

  HttpLoop& loop;
};

namespace {

/// One connection, from its first byte to the answer. It keeps itself alive through its pending operations.
class Exchange : public std::enable_shared_from_this<Exchange> {
 public:
  Exchange(HttpLoop& loop, tcp::socket socket) : loop_(loop), socket_(std::move(socket)), deadline_(loop_.context) {}

  void start() {
    limit(loop_.limits.head_time);
    asio::async_read_until(socket_, asio::dynamic_buffer(buffer_, loop_.limits.longest_head), head_end,
                           [self = shared_from_this()](const asio::error_code& error, std::size_t length) {
                             if (error) return self->close();
                             self->take_head(length);
                           });
  }

 private:
  void limit(Millis time) {
    deadline_.expires_after(std::chrono::milliseconds(time));
    deadline_.async_wait([self = shared_from_this()](const asio::error_code& error) {
      if (!error) self->close();
    });
  }

  void take_head(std::size_t length) {
    Head head = read_head(std::string_view(buffer_).substr(0, length), loop_.limits);
    buffer_.erase(0, length);
    if (head.refusal) return respond({*head.refusal});
    request_ = std::move(head.request);
    if (buffer_.size() >= head.body_length) {
      buffer_.resize(head.body_length);
      return hand_over();
    }
    limit(loop_.limits.body_time);
    asio::async_read(socket_, asio::dynamic_buffer(buffer_), asio::transfer_exactly(head.body_length - buffer_.size()),
                     [self = shared_from_this()](const asio::error_code& error, std::size_t) {
                       if (error) return self->close();
                       self->hand_over();
                     });
  }

  void hand_over() {
    deadline_.cancel();
    request_.body = std::move(buffer_);
    asio::post(loop_.answering, [self = shared_from_this()] {
      auto pending = std::make_shared<Pending>(self->loop_);
      self->loop_.answer(self->request_, [self, pending](HttpResponse response) mutable {
        // The connection travels with its answer: the thread that gives the answer, perhaps the disk's, must not be
        // the last to hold it, for that could be after the loop has ended.
        asio::io_context& context = self->loop_.context;
        asio::post(context, [self = std::move(self), response = std::move(response)] { self->respond(response); });
      });
    });
  }

  void respond(const HttpResponse& response) {
    deadline_.cancel();
    reply_ = response_text(response);
    asio::async_write(socket_, asio::buffer(reply_),
                      [self = shared_from_this()](const asio::error_code&, std::size_t) { self->close(); });
  }

  void close() {
    asio::error_code ignored;
    deadline_.cancel();
    socket_.shutdown(tcp::socket::shutdown_both, ignored);
    socket_.close(ignored);
  }

  HttpLoop& loop_;
  tcp::socket socket_;
  asio::steady_timer deadline_;
  std::string buffer_;
  HttpRequest request_;
  std::string reply_;
};

void accept(HttpLoop& loop) {
  loop.acceptor.async_accept([&loop](const asio::error_code& error, tcp::socket socket) {
    if (error == asio::error::operation_aborted) return;
    if (!error) std::make_shared<Exchange>(loop, std::move(socket))->start();
    accept(loop);
  });
}

}  // namespace

HttpPort::HttpPort(int port, Answer answer, HttpLimits limits)
    : loop_(std::make_unique<HttpLoop>(std::move(answer), limits)) {
  try {
    const tcp::endpoint endpoint(asio::ip::make_address(loopback), static_cast<asio::ip::port_type>(port));
    loop_->acceptor.open(endpoint.protocol());
    loop_->acceptor.set_option(tcp::acceptor::reuse_address(true));
    loop_->acceptor.bind(endpoint);
    loop_->acceptor.listen();
    port_ = loop_->acceptor.local_endpoint().port();
  } catch (const asio::system_error& error) {
    if (error.code() == asio::error::address_in_use) throw PortTaken(PortRole::http, port);
    throw std::runtime_error(fmt::format("cannot listen on the HTTP port {}: {}", port, error.code().message()));
  }
  accept(*loop_);
  listener_ = std::thread([&loop = *loop_] { loop.context.run(); });
}

HttpPort::~HttpPort() {
  // No connection is read from here on, and the answers under way are given, so that nothing done goes unsaved.
  loop_->context.stop();
  listener_.join();
  loop_->answering.join();
  std::unique_lock lock(loop_->mutex);
  loop_->settled.wait(lock, [&] { return loop_->begun == 0; });
}

}  // namespace brisolt::server

#include "server/net/http_port.h"

#include <fmt/format.h>
#include <linux/filter.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <asio/executor_work_guard.hpp>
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

  // Before the context, which ends the connections that it still holds as it is destroyed.
  std::mutex mutex;
  std::condition_variable settled;
  std::size_t begun = 0;  ///< The answers begun and not yet given or dropped.
  std::size_t open = 0;   ///< The connections.
  bool has_stopped_accepting = false;

  asio::io_context context;
  /// Until the port ends, also once it has stopped accepting and every answer is under way on another thread.
  asio::executor_work_guard<asio::io_context::executor_type> keeps_running = asio::make_work_guard(context);
  tcp::acceptor acceptor{context};
  asio::steady_timer accept_later{context};
  asio::steady_timer closing{context};
  bool is_stopping = false;  ///< Read and written on the context's thread alone.
  asio::thread_pool answering{answering_threads};
  HttpPort::Answer answer;
  HttpLimits limits;
};

/// Counts one of the loop's answers or connections for as long as it lives, and wakes those that wait for none.
class Counted {
 public:
  Counted(HttpLoop& loop, std::size_t HttpLoop::*count) : loop_(loop), count_(count) {
    const std::lock_guard lock(loop_.mutex);
    ++(loop_.*count_);
  }
  ~Counted() {
    const std::lock_guard lock(loop_.mutex);
    if (--(loop_.*count_) == 0) loop_.settled.notify_all();
  }
  Counted(const Counted&) = delete;
  Counted& operator=(const Counted&) = delete;

 private:
  HttpLoop& loop_;
  std::size_t HttpLoop::*count_;
};

namespace {

/// One connection, from its first byte to the answer. It keeps itself alive through its pending operations.
class Exchange : public std::enable_shared_from_this<Exchange> {
 public:
  Exchange(HttpLoop& loop, tcp::socket socket) : loop_(loop), socket_(std::move(socket)), deadline_(loop_.context) {}
  Exchange(const Exchange&) = delete;
  Exchange& operator=(const Exchange&) = delete;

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
      // The answer counts as begun for as long as its `Respond` lives.
      auto pending = std::make_shared<Counted>(self->loop_, &HttpLoop::begun);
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
  const Counted open_{loop_, &HttpLoop::open};
  tcp::socket socket_;
  asio::steady_timer deadline_;
  std::string buffer_;
  HttpRequest request_;
  std::string reply_;
};

/// What a refused `accept` waits before the next: the system is out of descriptors, most likely, and an `accept` at
/// once would be refused again at once.
constexpr std::chrono::milliseconds accept_pause{50};

void accept(HttpLoop& loop);

void accept_later(HttpLoop& loop) {
  loop.accept_later.expires_after(accept_pause);
  loop.accept_later.async_wait([&loop](const asio::error_code& error) {
    if (!error) accept(loop);
  });
}

bool is_full(HttpLoop& loop) {
  const std::lock_guard lock(loop.mutex);
  return loop.open >= loop.limits.most_connections;
}

void accept(HttpLoop& loop) {
  if (loop.is_stopping) return;
  if (is_full(loop)) return accept_later(loop);
  loop.acceptor.async_accept([&loop](const asio::error_code& error, tcp::socket socket) {
    if (!error) std::make_shared<Exchange>(loop, std::move(socket))->start();
    if (error == asio::error::operation_aborted) return;
    error ? accept_later(loop) : accept(loop);
  });
}

/// How long a handshake that is under way as the port stops takes at most to bring its connection into the queue, on
/// loopback, where it takes microseconds.
constexpr std::chrono::milliseconds handshake_time{50};

/// From now on the system lets no new peer in: the segment that asks for a connection (SYN without ACK) is dropped,
/// and its peer, which asks again a second later, finds the port closed. The handshakes under way go on to their end.
/// Without it, a connection made in the moment between the last `accept` and the close would be dropped with a reset.
void let_in_no_more(tcp::acceptor& acceptor) {
  // A filter on a TCP socket reads each segment from its TCP header, whose fourteenth byte holds the flags.
  constexpr std::uint32_t flags = 13, ack = 0x10, syn = 0x02, keep = 0xffffffff, drop = 0;
  std::array code{
      sock_filter{BPF_LD | BPF_B | BPF_ABS, 0, 0, flags},
      sock_filter{BPF_JMP | BPF_JSET | BPF_K, 2, 0, ack},  // Any ACK belongs to a handshake or a connection.
      sock_filter{BPF_JMP | BPF_JSET | BPF_K, 0, 1, syn},
      sock_filter{BPF_RET | BPF_K, 0, 0, drop},
      sock_filter{BPF_RET | BPF_K, 0, 0, keep},
  };
  const sock_fprog program{.len = code.size(), .filter = code.data()};
  // Where the system takes no filter, the port closes as it did, and a peer of that moment may be dropped.
  ::setsockopt(acceptor.native_handle(), SOL_SOCKET, SO_ATTACH_FILTER, &program, sizeof program);
}

/// Lets no new peer in, and once the handshakes under way have come into the queue, lets in all that waits there and
/// closes the port: no peer that has connected is dropped.
void stop_accepting(HttpLoop& loop) {
  loop.is_stopping = true;
  loop.accept_later.cancel();
  let_in_no_more(loop.acceptor);
  loop.closing.expires_after(handshake_time);
  loop.closing.async_wait([&loop](const asio::error_code&) {
    asio::error_code error;
    loop.acceptor.non_blocking(true, error);
    while (!error) {
      tcp::socket socket = loop.acceptor.accept(error);
      if (!error) std::make_shared<Exchange>(loop, std::move(socket))->start();
    }
    loop.acceptor.close(error);
    // After the handlers that the closing has called, one of which may still bring a connection.
    asio::post(loop.context, [&loop] {
      const std::lock_guard lock(loop.mutex);
      loop.has_stopped_accepting = true;
      loop.settled.notify_all();
    });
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
  HttpLoop& loop = *loop_;
  asio::post(loop.context, [&loop] { stop_accepting(loop); });
  {
    std::unique_lock lock(loop.mutex);
    loop.settled.wait_for(lock, std::chrono::milliseconds(loop.limits.stop_time),
                          [&] { return loop.has_stopped_accepting && loop.open == 0; });
  }
  // A connection that has not come whole by now is dropped, and the answers under way are given, so that nothing done
  // goes unsaved.
  loop.context.stop();
  listener_.join();
  loop.answering.join();
  std::unique_lock lock(loop.mutex);
  loop.settled.wait(lock, [&] { return loop.begun == 0; });
}

}  // namespace brisolt::server

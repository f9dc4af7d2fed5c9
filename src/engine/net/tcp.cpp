#include "engine/net/tcp.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <future>
#include <limits>
#include <thread>

#include "engine/base/descriptor.h"

namespace brisolt {
namespace {

using Addresses = std::shared_ptr<addrinfo>;

/// A peer that never stops sending must not hold up the frame.
constexpr std::size_t max_read_bytes = 4 << 20;

bool would_wait() { return errno == EAGAIN || errno == EINTR; }

class Connection final : public TcpStream {
 public:
  explicit Connection(Descriptor socket) : socket_(std::move(socket)) {}

  void write(std::string_view bytes) override {
    unsent_ += bytes;
    flush();
  }

  std::string read() override {
    flush();
    std::string received;
    std::array<char, 16 << 10> block;
    while (socket_ && received.size() < max_read_bytes) {
      const ssize_t count = ::recv(socket_.get(), block.data(), block.size(), 0);
      if (count < 0 && would_wait()) break;
      if (count > 0) {
        received.append(block.data(), count);
      } else {
        socket_ = Descriptor();
      }
    }
    return received;
  }

  bool closed() const override { return !socket_; }

 private:
  /// A failure is left for `read` to find, after the bytes that came before it.
  void flush() {
    if (unsent_.empty()) return;
    const ssize_t count = ::send(socket_.get(), unsent_.data(), unsent_.size(), MSG_NOSIGNAL);
    if (count >= 0) {
      unsent_.erase(0, count);
    } else if (!would_wait()) {
      unsent_.clear();
    }
  }

  Descriptor socket_;
  std::string unsent_;
};

/// No host name gives this machine's loopback addresses.
Addresses look_up(const char* host, int port, int flags) {
  const addrinfo hints{.ai_flags = flags | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (::getaddrinfo(host, std::to_string(port).c_str(), &hints, &found) != 0) return nullptr;
  return {found, ::freeaddrinfo};
}

Addresses resolve(const std::string& host, int port, Millis timeout) {
  // "localhost" is this machine even where no hosts file says so, as it is for the game's requests.
  if (host == "localhost") return look_up(nullptr, port, 0);
  if (Addresses literal = look_up(host.c_str(), port, AI_NUMERICHOST)) return literal;

  // The resolver takes no time-out, so it runs on a thread that can be left behind.
  std::packaged_task<Addresses()> task([host, port] { return look_up(host.c_str(), port, 0); });
  auto answer = task.get_future();
  std::thread(std::move(task)).detach();
  return answer.wait_for(std::chrono::milliseconds(timeout)) == std::future_status::ready ? answer.get() : nullptr;
}

Descriptor connect_to(const addrinfo& address, Millis timeout) {
  Descriptor socket(::socket(address.ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  if (!socket) return socket;
  const int on = 1;
  ::setsockopt(socket.get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  if (::connect(socket.get(), address.ai_addr, address.ai_addrlen) != 0 && errno != EINPROGRESS) return Descriptor();

  pollfd wanted{.fd = socket.get(), .events = POLLOUT};
  const int wait = static_cast<int>(std::clamp<Millis>(timeout, 0, std::numeric_limits<int>::max()));
  const bool accepted = ::poll(&wanted, 1, wait) == 1 && !(wanted.revents & POLLERR);
  return accepted ? std::move(socket) : Descriptor();
}

}  // namespace

std::unique_ptr<TcpStream> connect_tcp(const std::string& host, int port, Millis timeout) {
  const SystemClock clock;
  const Millis deadline = clock.steady() + timeout;
  const Addresses addresses = resolve(host, port, timeout);
  for (const addrinfo* address = addresses.get(); address; address = address->ai_next) {
    if (Descriptor socket = connect_to(*address, deadline - clock.steady())) {
      return std::make_unique<Connection>(std::move(socket));
    }
  }
  return nullptr;
}

}  // namespace brisolt

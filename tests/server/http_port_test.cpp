/*
 * An HTTP port is run on the loopback address and spoken to over raw sockets, so that requests can
 * be cut short or malformed at will. Its handler echoes what was parsed, which lets a test check
 * the reading of a request by the text of the answer. Most checks send one request and collect
 * bytes until the connection closes; an empty result stands for a peer that was dropped without an
 * answer.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <vector>

#include "engine/base/descriptor.h"
#include "server/net/http_port.h"

namespace brisolt::server {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class Port : public testing::Test {
 protected:
  // The long head time keeps unfinished requests connected while a test runs; SlowPort shortens
  // it.
  explicit Port(HttpLimits limits = {.head_time = 60'000}) : limits_(limits) {}

  Descriptor connect() const {
    Descriptor socket(::socket(AF_INET, SOCK_STREAM, 0));
    const sockaddr_in address{AF_INET, htons(static_cast<in_port_t>(port.port())), {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // No test waits for ever.
    const timeval patience{.tv_sec = 10, .tv_usec = 0};
    ::setsockopt(socket.get(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    return socket;
  }

  static void send(const Descriptor& socket, std::string_view bytes) {
    // Without MSG_NOSIGNAL, sending on a connection that the server has closed would end the whole
    // test program with SIGPIPE.
    ASSERT_EQ(::send(socket.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
  }

  /// All that comes until the server closes the connection.
  static std::string receive(const Descriptor& socket) {
    std::string all;
    char chunk[4096];
    for (ssize_t got; (got = ::recv(socket.get(), chunk, sizeof chunk, 0)) > 0;) all.append(chunk, got);
    return all;
  }

  static bool still_open(const Descriptor& socket) {
    char byte;
    // Peeking leaves any byte in place for a later read. EAGAIN means open with nothing to read; a
    // closed connection gives 0 instead.
    return ::recv(socket.get(), &byte, 1, MSG_PEEK | MSG_DONTWAIT) < 0 && errno == EAGAIN;
  }

  std::string ask(std::string_view request) const {
    const Descriptor socket = connect();
    send(socket, request);
    return receive(socket);
  }

  // Declared before the port, whose initializer reads it.
  HttpLimits limits_;
  // Port 0 lets the system choose a free one, which connect() then asks the port for.
  HttpPort port{0,
                [](const HttpRequest& request, const HttpPort::Respond& respond) {
                  respond({.json = request.method + " " + request.target + " " + request.did + " " + request.body});
                },
                limits_};
};

TEST_F(Port, AnswersWhileManySlowPeersHang) {
  std::vector<Descriptor> slow;
  for (int peer = 0; peer < 50; ++peer) {
    slow.push_back(connect());
    // The head breaks off inside a header's name, and the vector keeps the connection open until
    // the test ends.
    send(slow.back(), "POST /api/mobile/users HTTP/1.1\r\nContent-Len");
  }
  // Header names are matched in whatever case they come, and the length of 7 is exactly that of
  // "login=a".
  EXPECT_THAT(ask("POST /api/mobile/login HTTP/1.1\r\nDID: t0k\r\ncontent-length: 7\r\n\r\nlogin=a"),
              AllOf(StartsWith("HTTP/1.1 200 OK\r\n"), HasSubstr("\r\n\r\nPOST /api/mobile/login t0k login=a")));
  for (const Descriptor& peer : slow) EXPECT_TRUE(still_open(peer)) << "answered only once the slow ones had gone";
}

TEST_F(Port, RefusesWhatItCannotReadWhole) {
  EXPECT_THAT(ask("GET /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n"), StartsWith("HTTP/1.1 411 "));
  EXPECT_THAT(ask("POST /a HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n"), StartsWith("HTTP/1.1 413 "));
  EXPECT_THAT(ask("POST /a HTTP/1.1\r\nContent-Length: 1x\r\n\r\n"), StartsWith("HTTP/1.1 400 "));
  EXPECT_THAT(ask("nonsense\r\n\r\n"), StartsWith("HTTP/1.1 400 "));
  // The head never ends, and the connection is closed without even an error status.
  EXPECT_EQ(ask("GET /a HTTP/1.1\r\nX-Padding: " + std::string(20'000, 'x')), "") << "a head beyond its size";
}

class SlowPort : public Port {
 protected:
  SlowPort() : Port({.head_time = 200, .body_time = 200}) {}
};

TEST_F(SlowPort, DropsAPeerThatTakesTooLong) {
  // The first part stalls within the head, the second within the body with 3 of its 9 bytes sent,
  // so each meets a different one of the two time limits.
  for (const std::string_view part : {"GET /a HTTP/1.1\r\nDid:", "POST /a HTTP/1.1\r\nContent-Length: 9\r\n\r\nabc"}) {
    const Descriptor socket = connect();
    send(socket, part);
    EXPECT_EQ(receive(socket), "") << part;
  }
}

}  // namespace
}  // namespace brisolt::server
